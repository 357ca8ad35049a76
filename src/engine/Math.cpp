/*
 * Reads hex colours and converts between Euler angles in degrees and quaternions, with one axis
 * order both ways.
 */
#include "engine/Math.h"

#include <charconv>
#include <glm/gtx/euler_angles.hpp>

namespace Yoln::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF.
    return FromRgba(text.size() == 7 ? value << 8 | 0xFF : value);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y. The extraction in `ToEuler` has to keep
    // the same order.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

}  // namespace Yoln::Engine
