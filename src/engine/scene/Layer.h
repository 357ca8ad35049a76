#pragma once

#include <cstdint>
#include <string_view>

namespace Yoln::Engine {

/// A render layer. Layers are known by name and numbered as they are first asked for, up to 32.
enum class Layer : std::uint8_t { Default };

/// A set of layers, one bit each.
enum class LayerMask : std::uint32_t { None = 0, All = 0xFFFFFFFF };

Layer LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1u << static_cast<unsigned>(layer)};
}
constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}
constexpr bool Contains(LayerMask mask, Layer layer) {
    return (mask | MaskOf(layer)) == mask;
}

}  // namespace Yoln::Engine
