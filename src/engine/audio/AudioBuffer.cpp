/*
 * Decodes sound files held in memory to 16-bit samples and uploads them to OpenAL. SoundFile
 * presents the bytes to libsndfile as a file and does its checks while opening, so Decode and
 * SecondsOf reject the same input. It only views the bytes, which must outlive it.
 */
#include "engine/audio/AudioBuffer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Yoln::Engine {
namespace {

// Counts frames, not time: these 28,800,000 last ten minutes at 48 kHz but five at 96 kHz.
constexpr sf_count_t kMostFrames = 48000 * 600;

/// libsndfile reading from memory.
class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : _bytes(bytes) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        // libsndfile keeps `this` for its callbacks, so the object must not move while the file is
        // open.
        _file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
        if (!_file) throw std::runtime_error(sf_strerror(nullptr));
        if (info.channels > 2) throw std::runtime_error("more than two channels");
        if (info.frames <= 0 || info.frames > kMostFrames) throw std::runtime_error("empty or too long");
    }

    SNDFILE* Handle() const { return _file.get(); }

    SF_INFO info{};

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self)._bytes); }
    static sf_count_t Tell(void* self) { return Of(self)._position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Keeps the position within the data: in 100 bytes, going 20 on from 90 is cut to 10 and
        // ends at 100.
        return Of(self)._position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        // `copy` throws when it starts beyond the end, which Seek's clamping prevents. At the very
        // end it copies nothing, which reads as end of file.
        const auto copied = static_cast<sf_count_t>(Of(self)._bytes.copy(static_cast<char*>(into), count, Tell(self)));
        Of(self)._position += copied;
        return copied;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    // Declared last and so destroyed first, while the members that the callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
};

}  // namespace

Recording Recording::Decode(std::string_view file) {
    const SoundFile sound(file);
    Recording recording{sound.info.channels, sound.info.samplerate, {}};
    recording.samples.resize(sound.info.frames * sound.info.channels);
    // Takes a count of frames, whereas the vector is sized in samples: a stereo frame fills two.
    sf_readf_short(sound.Handle(), recording.samples.data(), sound.info.frames);
    return recording;
}

float Recording::SecondsOf(std::string_view file) {
    const SoundFile sound(file);
    return static_cast<float>(sound.info.frames) / static_cast<float>(sound.info.samplerate);
}

AudioBuffer::AudioBuffer(const Recording& recording) {
    // A sound context must be current by now.
    alGenBuffers(1, &_id);
    alBufferData(_id, recording.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, recording.samples.data(),
                 static_cast<ALsizei>(recording.samples.size() * sizeof(std::int16_t)), recording.rate);
}

AudioBuffer::~AudioBuffer() {
    // A clip may outlast the device, which frees its buffers as it closes.
    if (alcGetCurrentContext()) alDeleteBuffers(1, &_id);
}

}  // namespace Yoln::Engine
