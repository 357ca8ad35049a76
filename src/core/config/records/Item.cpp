/*
 * Describes an item row and picks its name by language: a translation for Chinese, the row's `EN`
 * otherwise.
 */
#include "core/config/records/Item.h"

#include "core/localize/i18n.h"

namespace Yoln {

ProtoSchema<Item> Item::Schema() {
    return {"Item", {{1, &Item::id}, {2, &Item::EN}, {3, &Item::icon}}};
}

std::string Item::Name() const {
    return i18n::Language() == ELanguage::CN ? i18n::_("item_cn_" + id) : EN;
}

std::string Item::Details() const {
    return i18n::_("item_details_" + id);
}

std::optional<std::string> Item::IconBundle() const {
    if (!icon.starts_with("box_")) return std::nullopt;
    // The prefix stays in the path: "box_a" gives "Textures/Box/box_a".
    return "Textures/Box/" + icon;
}

}  // namespace Yoln
