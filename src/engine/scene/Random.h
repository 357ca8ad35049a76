#pragma once

namespace Yoln::Engine::Random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Yoln::Engine::Random
