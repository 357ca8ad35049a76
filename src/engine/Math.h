#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away from the viewer. Screen points are pixels from the lower left corner.
namespace Yoln::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    static Color Of(Vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }
    static Color Mix(Color from, Color to, float share) { return Of(glm::mix(from.ToVec4(), to.ToVec4(), share)); }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle. Templates write [left, bottom, right, top] or one number.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Insets&) const = default;
};

/// Degrees about z, then x, then y. A yaw (y) of 90 turns +z towards +x.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

}  // namespace Yoln::Engine
