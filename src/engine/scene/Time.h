#pragma once

#include <cstdint>

namespace Yoln::Engine::Time {

/// Game time in seconds at the start of this frame. A long stall counts as at most a third of a second.
double Now();
/// Game seconds that the last frame took.
float Delta();
/// The same two with stalls counted in full.
double UnscaledNow();
float UnscaledDelta();
/// Seconds since the engine started, read now and not at the start of the frame.
double Real();
std::int64_t FrameCount();

/// The device's wall clock and time zone.
std::int64_t UnixMilliseconds();
int UtcOffsetSeconds(std::int64_t unixSeconds);

/// The most frames a second that the loop runs.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Yoln::Engine::Time
