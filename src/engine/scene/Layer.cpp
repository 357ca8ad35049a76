/*
 * Hands out layer numbers by name from one list that lives as long as the program.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Yoln::Engine {

Layer LayerNamed(std::string_view name) {
    constexpr std::size_t kMostLayers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // Only a new name with 32 already listed reaches this.
    if (index == kMostLayers) throw std::length_error("too many layers");
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Layer>(index);
}

}  // namespace Yoln::Engine
