#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace Yoln::ColorHelper {

/// From 0xRRGGBBAA.
constexpr Engine::Color HexToColor(std::uint32_t val) {
    return Engine::Color::FromRgba(val);
}
/// Brightened by a random amount of up to `diff`, on the scale of 0 to 1.
Engine::Color HexToColorDiffuse(std::uint32_t val, float diff);
/// From the first six hexadecimal digits, always opaque. White when they are not there.
Engine::Color StringToColor(std::string_view text);
/// To 0xRRGGBBAA.
std::uint32_t ColorToLong(Engine::Color color);

}  // namespace Yoln::ColorHelper
