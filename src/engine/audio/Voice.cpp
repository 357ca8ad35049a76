/*
 * Tracks how far a clip has played as a marked position plus the unscaled time since, times the
 * pitch, and mirrors that on an OpenAL source when the device is open. `Apply` and `Seek` both
 * move the mark, and `Position`, `IsOver` and `HasDrained` work from it.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {

Voice::Voice(AudioClipPtr clip, float gainScale)
    : _clip(std::move(clip)), _gainScale(gainScale), _markTime(Time::UnscaledNow()) {
    if (!Service<AudioDevice>().IsOpen()) return;
    // The clip is decoded for its first voice on an open device; later voices share the buffer.
    if (!_clip->_buffer) _clip->_buffer = std::make_shared<AudioBuffer>(Recording::Decode(_clip->_file));
    alGenSources(1, &_output);
    if (_output) alSourcei(_output, AL_BUFFER, static_cast<ALint>(_clip->_buffer->Id()));
}

Voice::~Voice() {
    if (_output) alDeleteSources(1, &_output);
}

void Voice::Apply(const Mix& mix) {
    // This must run before `_mix` changes, so that time already played counts at the old pitch: 2
    // s at pitch 1, then 1 s at pitch 2, makes 4 s, not 6.
    _markPosition = Position();
    _markTime = Time::UnscaledNow();
    _mix = mix;
    if (!_output) return;
    alSourcef(_output, AL_GAIN, mix.gain * _gainScale);
    alSourcef(_output, AL_PITCH, mix.pitch);
    alSourcei(_output, AL_LOOPING, mix.loop);
    // The device's space is right-handed.
    alSource3f(_output, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // Playing a source that already plays would restart it, so only the first `Apply` does this.
    if (!std::exchange(_started, true)) alSourcePlay(_output);
}

double Voice::Position() const {
    const double position = _markPosition + (Time::UnscaledNow() - _markTime) * _mix.pitch;
    // A loop wraps round, so 7 s into a 3 s clip is 1 s, and a looping voice is never over.
    return _mix.loop ? std::fmod(position, _clip->Length()) : position;
}

void Voice::Seek(double seconds) {
    _markPosition = seconds;
    _markTime = Time::UnscaledNow();
    if (!_output) return;
    alSourceRewind(_output);
    alSourcef(_output, AL_SEC_OFFSET, static_cast<float>(seconds));
    if (!IsOver()) alSourcePlay(_output);
}

bool Voice::HasDrained() const {
    // Without a source the state stays stopped, and the clock alone decides.
    ALint state = AL_STOPPED;
    if (_output) alGetSourcei(_output, AL_SOURCE_STATE, &state);
    return IsOver() && state != AL_PLAYING;
}

}  // namespace Yoln::Engine
