#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "servers/accounts/Account.h"

namespace Yoln::Servers {

/// An item, or fragments of a hero ("h...") or a card ("c..."). A hero with a count of 0 is the whole hero.
struct ItemCount {
    std::string id;
    int count = 0;

    bool IsHero() const { return id.starts_with('h'); }
    bool IsCard() const { return id.starts_with('c'); }
    bool operator==(const ItemCount&) const = default;
};

/// A reward, or a chest's contents. As text: "I3:100,h6,c43:5|a1,q".
struct Box {
    std::vector<ItemCount> items;
    /// The upgrades that the opening screen reveals tap by tap; none for a plain reward.
    std::vector<std::string> draws;

    static Box Parse(std::string_view text);
    std::string ToText() const;
};

std::int64_t CountOf(const Account& account, const std::string& id);
void Grant(Account& account, const ItemCount& item);
void Grant(Account& account, const Box& box);
/// Takes items or fragments away. Throws `Refused` when the account has too few.
void Charge(Account& account, const ItemCount& price);

/// The level at which a card is played: every card starts at 1.
int CardLevel(const Account& account, const std::string& cardId);

}  // namespace Yoln::Servers
