#pragma once

#include <AL/alc.h>

#include <vector>

#include "engine/Math.h"

namespace Yoln::Engine {

/// The run's sound output, as `Service<AudioDevice>()`. It stays closed when headless or when the machine has none.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return _context != nullptr; }

    /// Opens a closed device onto memory instead of a speaker; `Render` then reads what would be heard.
    void OpenLoopback();
    /// The next samples, left and right.
    std::vector<Vec2> Render(int sampleCount);

private:
    void Open(ALCdevice* device, const int* attributes);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

}  // namespace Yoln::Engine
