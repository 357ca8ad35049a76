#include "net/account/HomeBoxInfoVO.h"

#include <optional>
#include <utility>

#include "core/util/Strings.h"
#include "net/account/PackedTexts.h"

namespace Yoln {

namespace {

/// A box text, or its draws part, holds nothing unless it is this long.
constexpr std::size_t kShortestText = 2;

/// A count that is missing or cannot be read is 0.
BoxItem ParseEntry(std::string_view entry) {
    const std::string id = Piece(entry, ':', 0).value_or("");
    const auto read = ParseInt(Piece(entry, ':', 1).value_or("0"));
    if (!read) PackedTexts::LogMalformed("count of a chest's entry", entry);
    const int count = read.value_or(0);
    if (IsHeroId(id)) return HomeHeroVO{.hero_id = id, .fragment = count};
    if (IsCardId(id)) return HomeSkillVO{.skill_id = id, .fragment = count};
    return ItemVO{id, count};
}

}  // namespace

ItemVO ToItem(const BoxItem& entry) {
    if (const auto* hero = std::get_if<HomeHeroVO>(&entry)) return {hero->hero_id, hero->fragment};
    if (const auto* card = std::get_if<HomeSkillVO>(&entry)) return {card->skill_id, card->fragment};
    return std::get<ItemVO>(entry);
}

HomeBoxInfoVO::HomeBoxInfoVO(std::string lastIn) : last_in(std::move(lastIn)) {
    Parse();
}

void HomeBoxInfoVO::Parse() {
    if (last_in.size() < kShortestText) return;
    const auto parts = Split(std::exchange(last_in, {}), '|');
    // A chest of draws alone still counts as filled.
    boxItems.assign(parts[0].empty() ? 1 : 0, ItemVO{});
    for (const std::string& entry : Split(parts[0], ',')) boxItems.push_back(ParseEntry(entry));
    boxDraws = Split(parts.size() > 1 && parts[1].size() >= kShortestText ? parts[1] : "", ',');
}

}  // namespace Yoln
