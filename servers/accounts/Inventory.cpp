/*
 * Converts boxes to and from text and moves items in and out of an account. An item's id decides
 * where it is kept: gold, gems and tickets have fields of their own, heroes and cards hold
 * fragments, and the rest goes into `props`. `Grant` and `Charge` both change the amounts through
 * `Add`, and `Charge` first checks them with `CountOf`, which has to look in the same places.
 */
#include "servers/accounts/Inventory.h"

#include <fmt/format.h>

#include <ranges>

#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

std::vector<std::string> Entries(std::string_view list) {
    std::vector<std::string> entries;
    for (const auto entry : std::views::split(list, ',')) {
        // Skipping empty pieces makes an empty text a list without entries.
        if (!entry.empty()) entries.emplace_back(entry.begin(), entry.end());
    }
    return entries;
}

// Checks nothing, as `Charge` passes negative counts.
void Add(Account& account, const Reward& item) {
    if (item.id == ItemId::kGold) {
        account.gold += item.count;
    } else if (item.id == ItemId::kGems) {
        account.gems += item.count;
    } else if (item.id == ItemId::kChestTicket) {
        account.chest.tickets += item.count;
    } else if (IsHeroId(item.id)) {
        account.heroes[item.id].fragments += item.count;
    } else if (IsCardId(item.id)) {
        // Level 1 applies only to a card that is new to the account; an existing one keeps its
        // level.
        account.cards.try_emplace(item.id, Collected{.level = 1}).first->second.fragments += item.count;
    } else {
        account.props[item.id] += item.count;
    }
}

}  // namespace

Box Box::Parse(std::string_view text) {
    const std::size_t bar = text.find('|');
    Box box;
    for (const std::string& entry : Entries(text.substr(0, bar))) {
        const std::size_t colon = entry.find(':');
        // An entry without a colon gets the count 0: "h6" becomes {h6, 0}, which `Grant` takes as
        // the hero itself. `ToText` writes it as "h6:0", which parses to the same item.
        box.items.push_back({entry.substr(0, colon), colon == entry.npos ? 0 : std::stoi(entry.substr(colon + 1))});
    }
    if (bar != text.npos) box.draws = Entries(text.substr(bar + 1));
    return box;
}

std::string Box::ToText() const {
    std::vector<std::string> entries;
    for (const Reward& item : items) entries.push_back(fmt::format("{}:{}", item.id, item.count));
    return fmt::format("{}{}{}", fmt::join(entries, ","), draws.empty() ? "" : "|", fmt::join(draws, ","));
}

std::int64_t CountOf(const Account& account, const std::string& id) {
    if (id == ItemId::kGold) return account.gold;
    if (id == ItemId::kGems) return account.gems;
    if (id == ItemId::kChestTicket) return account.chest.tickets;
    if (account.heroes.contains(id)) return account.heroes.at(id).fragments;
    if (account.cards.contains(id)) return account.cards.at(id).fragments;
    return account.props.contains(id) ? account.props.at(id) : 0;
}

void Grant(Account& account, const Reward& item) {
    Add(account, item);
    if (IsHeroId(item.id) && item.count == 0) {
        // A count of 0 stands for the hero, not for fragments. Level 0 rises to 1, while a hero at
        // level 3 stays there.
        int& level = account.heroes[item.id].level;
        level = std::max(level, 1);
    }
}

void Grant(Account& account, const Box& box) {
    for (const Reward& item : box.items) Grant(account, item);
}

void Charge(Account& account, const Reward& price) {
    // The check comes before any change, so a refused charge leaves the account as it was.
    if (CountOf(account, price.id) < price.count) throw Refused(fmt::format("not enough {}", price.id));
    Add(account, {price.id, -price.count});
}

void ChooseBackground(Account& account, const std::string& background) {
    Require(account.backgrounds.contains(background), "the background is not owned");
    account.background = background;
}

int CardLevel(const Account& account, const std::string& cardId) {
    // A card that is missing, or stored with a level below 1, also counts as level 1.
    return account.cards.contains(cardId) ? std::max(account.cards.at(cardId).level, 1) : 1;
}

}  // namespace Yoln::Servers
