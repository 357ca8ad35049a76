#pragma once

#include <string>
#include <vector>

#include "servers/World.h"
#include "sfs/Value.h"

namespace Yoln::Servers {

/// A person or a bot, as others see them in a team, a queue or a match.
struct Entrant {
    /// Throws when there is no such account.
    static Entrant OfAccount(const World& world, const std::string& userId);
    /// A bot with an id that nobody else has, and a name that none of `others` has.
    static Entrant NewBot(World& world, const std::vector<Entrant>& others);

    /// {"userId", "nick", "avatar"}.
    Sfs::Object ToWire() const;
    /// A chat message of theirs.
    Sfs::Object Chat(const std::string& text) const;

    std::string userId;
    std::string nick;
    std::string avatar;
    bool isBot = false;
    /// Came to the match with team-mates.
    bool inTeam = false;
};

}  // namespace Yoln::Servers
