#pragma once

#include <vector>

#include "servers/World.h"
#include "servers/accounts/Tasks.h"

namespace Yoln::Servers {

/// The gold that a seat in a bounty match costs.
inline constexpr int kBountyStake = 4000;

/// How a match ended for one player.
struct MatchResult {
    int roomSize = 0;
    /// From 1.
    int place = 0;
    bool inTeam = false;
    bool isBounty = false;
    std::vector<Deed> deeds;
};

/// What a match has given a player, as the end screens show it.
struct Earnings {
    Loot loot;
    /// A VIP's extra, on top of `loot`.
    Loot vipLoot;
    /// For the place alone; a team's bonus is not in it.
    int crowns = 0;
    /// Afterwards; negative while the rank tiers are locked.
    int totalCrowns = -1;
    int bounty = 0;
    int winningStreak = 0;
    int brokenStreak = 0;
};

/// What a place is worth before any account is taken into consideration; all that a bot gets.
Earnings EarningsFor(const MatchResult& result);

/// Credits a finished match: streak, chest energy for a ticket, crowns, loot, the bounty prize and task progress.
Earnings Settle(World& world, Account& account, const MatchResult& result);

/// Credits the scripted tutorial battle: a winner's loot and nothing else.
Earnings SettleTutorial(World& world, Account& account);

/// The extra chest energy of a winning streak.
int StreakLightning(int streak);

}  // namespace Yoln::Servers
