/*
 * Describes a shop row and takes its packed values and rewards apart by index.
 */
#include "core/config/records/Shop.h"

#include "core/localize/i18n.h"
#include "core/util/Strings.h"
#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

ProtoSchema<Shop> Shop::Schema() {
    return {"Shop", {{1, &Shop::id}, {2, &Shop::value}, {3, &Shop::reward}, {4, &Shop::cost}}};
}

std::string Shop::Name() const {
    return i18n::_("Shop_cn_" + id);
}

std::optional<std::string> Shop::GetValue(int index) const {
    return Piece(value, '/', index);
}

// With "I3:100@I8:5", index 1 parses "I8:5". Only the first item of a piece is returned.
std::optional<ItemVO> Shop::GetReward(int index) const {
    const HomeBoxInfoVO entry(Piece(reward, '@', index).value_or(""));
    // Must precede front(), which is undefined on an empty container.
    if (!entry.HaveItemInBox()) return std::nullopt;
    return ToItem(entry.boxItems.front());
}

// Defined here because the header only forward-declares ItemVO.
std::optional<ItemVO> Shop::Reward1() const {
    return GetReward(0);
}

std::optional<ItemVO> Shop::Reward2() const {
    return GetReward(1);
}

}  // namespace Yoln
