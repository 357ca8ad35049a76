/*
 * Owns the sound device and its context. Construction opens the default device unless the run is
 * headless, and OpenLoopback can open one that renders into memory instead. If opening fails, the
 * game carries on without sound.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/Log.h"
#include "engine/scene/Runtime.h"

namespace Yoln::Engine {

AudioDevice::AudioDevice() {
    if (!Options().headless) Open(alcOpenDevice(nullptr), nullptr);
}

AudioDevice::~AudioDevice() {
    if (!_device) return;
    // The order matters: a context should not be current when destroyed, and a device closes only
    // once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::OpenLoopback() {
    // Pairs of key and value, ended by 0. Stereo floats make each rendered frame exactly one Vec2
    // in Render.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
    if (!_device) Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::vector<Vec2> AudioDevice::Render(int sampleCount) {
    std::vector<Vec2> samples(sampleCount, Vec2(0));
    // Rendering works on a loopback device only. With nothing open, the zeros are returned as
    // silence.
    if (IsOpen()) alcRenderSamplesSOFT(_device, samples.data(), sampleCount);
    return samples;
}

void AudioDevice::Open(ALCdevice* device, const int* attributes) {
    _device = device;
    if (_device) _context = alcCreateContext(_device, attributes);
    if (!_context) return Log::Warning("No sound device: the game runs silent");
    alcMakeContextCurrent(_context);
    // Sources work out their own loudness; the device only places them between the speakers.
    alDistanceModel(AL_NONE);
}

}  // namespace Yoln::Engine
