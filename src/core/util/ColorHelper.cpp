/*
 * Converts colours between packed integers, hexadecimal text and float channels.
 */
#include "core/util/ColorHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Prelude.h"
#include "engine/scene/Random.h"

namespace Yoln::ColorHelper {

Color HexToColorDiffuse(std::uint32_t val, float diff) {
    const Color color = HexToColor(val);
    // One random amount is added to all three channels, so they keep their differences until one
    // is capped at 1.
    const Vec3 lit = glm::min(Vec3(color.r, color.g, color.b) + Random::Range(0.0f, diff), 1.0f);
    return {lit.r, lit.g, lit.b, color.a};
}

Color StringToColor(std::string_view text) {
    return Color::Parse(fmt::format("#{}", text.substr(0, 6))).value_or(Color::White());
}

std::uint32_t ColorToLong(Color color) {
    std::uint32_t packed = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping keeps a channel within its eight bits; 0.5 gives 127.5, rounded to 128.
        packed = packed << 8 | static_cast<std::uint32_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255));
    }
    return packed;
}

}  // namespace Yoln::ColorHelper
