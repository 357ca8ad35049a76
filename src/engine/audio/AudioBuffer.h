#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Yoln::Engine {

/// A sound file in memory, decoded. Internal to the audio layer.
struct Recording {
    /// Both throw on a file that is not mono or stereo sound.
    static Recording Decode(std::string_view file);
    static float SecondsOf(std::string_view file);

    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

/// A recording on the open sound device.
class AudioBuffer {
public:
    explicit AudioBuffer(const Recording& recording);
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

}  // namespace Yoln::Engine
