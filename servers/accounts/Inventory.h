#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "servers/accounts/Account.h"
#include "servers/tables/Rows.h"

namespace Yoln::Servers {

inline bool IsHeroId(std::string_view id) {
    return id.starts_with('h');
}

inline bool IsCardId(std::string_view id) {
    return id.starts_with('c');
}

/// A reward, or a chest's contents. As text: "I3:100,h6,c43:5|a1,q".
struct Box {
    std::vector<Reward> items;
    /// The upgrades that the opening screen reveals tap by tap; none for a plain reward.
    std::vector<std::string> draws;

    static Box Parse(std::string_view text);
    std::string ToText() const;
};

std::int64_t CountOf(const Account& account, const std::string& id);
void Grant(Account& account, const Reward& item);
void Grant(Account& account, const Box& box);
/// Takes items or fragments away. Throws `Refused` when the account has too few.
void Charge(Account& account, const Reward& price);

/// Throws `Refused` unless the background is owned.
void ChooseBackground(Account& account, const std::string& background);

/// The level at which a card is played: every card starts at 1.
int CardLevel(const Account& account, const std::string& cardId);

}  // namespace Yoln::Servers
