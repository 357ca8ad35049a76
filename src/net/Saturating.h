#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Yoln {

/// The nearest `int`. Counts come from the server, so arithmetic on them is done in 64 bits and narrowed here.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}  // namespace Yoln
