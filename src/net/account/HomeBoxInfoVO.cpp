#include "net/account/HomeBoxInfoVO.h"

#include <optional>
#include <utility>

#include "core/util/Strings.h"
#include "net/account/PackedTexts.h"

namespace Yoln {

namespace {

/// A box text, or its draws part, holds nothing unless it is this long.
constexpr std::size_t kShortestText = 2;

std::optional<BoxItem> ParseEntry(std::string_view entry) {
    const std::string id = Piece(entry, ':', 0).value_or("");
    const auto count = ParseInt(Piece(entry, ':', 1).value_or("0"));
    if (!count) {
        PackedTexts::LogMalformed("entry of a chest", entry);
        return std::nullopt;
    }
    if (IsHeroId(id)) return HomeHeroVO{.hero_id = id, .fragment = *count};
    if (IsCardId(id)) return HomeSkillVO{.skill_id = id, .fragment = *count};
    return ItemVO{id, *count};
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
    for (const std::string& entry : Split(parts[0], ',')) {
        if (auto item = ParseEntry(entry)) boxItems.push_back(std::move(*item));
    }
    boxDraws = Split(parts.size() > 1 && parts[1].size() >= kShortestText ? parts[1] : "", ',');
}

}  // namespace Yoln
