/*
 * Derives a screen's name and template path from the list that also makes the enum, so the two
 * keep the same order.
 */
#include "ui/screens/UiType.h"

#include <fmt/core.h>
#include <array>

namespace Yoln {

std::string Name(UiType type) {
#define YOLN_NAME(name) #name,
    static constexpr std::array kNames{YOLN_UI_TYPES(YOLN_NAME)};
#undef YOLN_NAME
    // A value outside the list throws std::out_of_range instead of reading past the table.
    return kNames.at(static_cast<std::size_t>(type));
}

std::string Path(UiType type) {
    if (type == UiType::None) return "/None";
    const bool ofGuide = type == UiType::UIGuideTipsView || type == UiType::UIGuideDesView;
    return (ofGuide ? "Prefabs/Guide/Views/" : "Prefabs/UI/Views/") + Name(type);
}

std::string ToString(UiType type) {
    return fmt::format("path : {0} name : {1}", Path(type), Name(type));
}

}  // namespace Yoln
