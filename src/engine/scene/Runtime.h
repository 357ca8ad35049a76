#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/host/Clock.h"

namespace Yoln::Engine {

struct RuntimeOptions {
    /// The read-only content that ships with the application; holds "bundles".
    std::filesystem::path assetsDir;
    /// Where the settings and other saved files go.
    std::filesystem::path dataDir;
    /// Must outlive the run.
    const Clock* clock = &SystemClock();
    /// Makes `Random` repeatable.
    std::optional<std::uint32_t> seed;
    /// The screen in pixels. Zero lets the host choose.
    int width = 0;
    int height = 0;
    /// No window, no sound device and no input but what is injected. Frames can still be drawn, off screen.
    bool headless = false;
};

/// One run of the engine; there is at most one at a time. Its end tells every component that the application quits,
/// destroys the scene and resets every `RunLocal`.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

const RuntimeOptions& Options();

/// Runs one frame. With `draw` off nothing is rendered unless something asks for this frame's picture.
void Step(bool draw = true);
/// Whether the frame in progress was asked to draw.
bool FrameIsDrawn();

/// Tells every active component that the application went to the background or came back.
void NotifyPaused(bool paused);

}  // namespace Yoln::Engine
