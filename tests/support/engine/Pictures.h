#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Texture.h"

namespace Yoln::Testing {

/// Matches a pixel that is 0xRRGGBBAA, give or take rounding.
MATCHER_P(IsColor, rgba, "") {
    constexpr int kTolerance = 3;
    *result_listener << fmt::format("which is {:02X}{:02X}{:02X}{:02X}", arg.r, arg.g, arg.b, arg.a);
    for (int channel = 0; channel < 4; ++channel) {
        if (std::abs(static_cast<int>(rgba >> (24 - 8 * channel) & 0xFF) - arg[channel]) > kTolerance) return false;
    }
    return true;
}

}  // namespace Yoln::Testing
