/*
 * Turns a match result into earnings and books them on the account. `EarningsFor` only reads the
 * prize tables; `Settle` adds the parts that depend on the account, such as tickets, rank, VIP and
 * streaks. `CatchUp` has to come first, because the daily cap is measured against `lootToday`,
 * which must belong to the current day.
 */
#include "servers/accounts/Settlement.h"

#include "servers/accounts/Progress.h"

namespace Yoln::Servers {
namespace {

struct Prize {
    int lightning;
    int exp;
    int cash;
    int crowns;
};

/// By room size, then by place.
const std::map<int, std::vector<Prize>> kPrizes{
    {4, {{4, 20, 100, 0}, {3, 10, 50, 0}, {2, 5, 25, 0}, {2, 0, 0, 0}}},
    {6, {{4, 20, 100, 80}, {3, 15, 80, 60}, {3, 10, 50, 40}, {2, 5, 25, -20}, {2, 5, 25, -40}, {2, 0, 0, -60}}},
    {8,
     {{5, 20, 100, 100},
      {4, 15, 80, 80},
      {4, 10, 50, 60},
      {3, 10, 50, 40},
      {2, 5, 25, -40},
      {2, 5, 25, -60},
      {2, 5, 25, -80},
      {2, 0, 0, -100}}}};

/// The eight stakes, shared among the first four.
constexpr std::array kBountyPrizes{14000, 8000, 6000, 4000, 0, 0, 0, 0};
constexpr int kTeamCrowns = 20;
constexpr Loot kDailyCap{.exp = 200, .cash = 2000};

// Places count from 1. A room size other than 4, 6 or 8, or a place outside the room, throws
// `std::out_of_range`.
const Prize& PrizeFor(const MatchResult& result) {
    return kPrizes.at(result.roomSize).at(result.place - 1);
}

void SettleStreak(Standing& standing, const MatchResult& result) {
    standing.champion += result.place == 1;
    // The upper half wins: places 1 to 4 in a room of eight.
    if (result.place <= result.roomSize / 2) {
        ++standing.won;
        ++standing.winningStreak;
        standing.brokenStreak = 0;
    } else {
        ++standing.lost;
        // After three wins a defeat leaves `brokenStreak` at 3 and `winningStreak` at 0; a second
        // defeat in a row then sets `brokenStreak` to 0.
        standing.brokenStreak = std::exchange(standing.winningStreak, 0);
    }
}

void SettleLoot(const Tables& tables, Account& account, const Earnings& earned) {
    // With 190 exp already earned today, a match worth 20 plus 10 for VIP adds only 10. `earned`
    // itself is not reduced.
    const Loot gain{std::min(earned.loot.exp + earned.vipLoot.exp, kDailyCap.exp - account.lootToday.exp),
                    std::min(earned.loot.cash + earned.vipLoot.cash, kDailyCap.cash - account.lootToday.cash)};
    account.lootOfLastMatch = gain;
    account.lootToday.exp += gain.exp;
    account.lootToday.cash += gain.cash;
    // Cash is paid out as gems, and exp counts as main-line points.
    account.gems += gain.cash;
    AddPoints(tables, account, gain.exp);
}

}  // namespace

Earnings EarningsFor(const MatchResult& result) {
    const Prize& prize = PrizeFor(result);
    return {.loot = {prize.exp, prize.cash},
            .crowns = prize.crowns,
            .bounty = result.isBounty ? kBountyPrizes.at(result.place - 1) : 0};
}

Earnings Settle(World& world, Account& account, const MatchResult& result) {
    CatchUp(world, account);
    Earnings earned = EarningsFor(result);
    Standing& standing = account.standing;

    SettleStreak(standing, result);
    // Without a ticket the match brings no lightning, but everything else is still settled.
    if (account.chest.tickets > 0) {
        --account.chest.tickets;
        standing.lightning += PrizeFor(result).lightning;
    }
    if (standing.crown >= 0) {
        // Crowns stop at 0: from 50, last place among eight in a team gives 50 - 100 + 20, which
        // is raised to 0.
        standing.crown = std::max(0, standing.crown + earned.crowns + (result.inTeam ? kTeamCrowns : 0));
    } else {
        earned.crowns = 0;
    }
    // Halves are rounded down, so 25 cash brings 12 more. This has to precede `SettleLoot`, which
    // puts the bonus under the daily cap.
    if (account.vipUntil > world.NowSeconds()) earned.vipLoot = {earned.loot.exp / 2, earned.loot.cash / 2};
    SettleLoot(world.tables, account, earned);
    account.gold += earned.bounty;
    for (const Deed& deed : result.deeds) Record(world, account, deed);

    // Read only now, because the points added by `SettleLoot` can unlock the rank tiers and lift
    // the crown from -1 to 0.
    earned.totalCrowns = standing.crown;
    earned.winningStreak = standing.winningStreak;
    earned.brokenStreak = standing.brokenStreak;
    return earned;
}

Earnings SettleTutorial(World& world, Account& account) {
    CatchUp(world, account);
    // The first entry is the smallest room, so the tutorial pays like a win among four: 20 exp and
    // 100 cash. Tickets, streaks and crowns from the prize are not touched.
    const Prize& prize = kPrizes.begin()->second.front();
    const Earnings earned{.loot = {prize.exp, prize.cash}, .totalCrowns = account.standing.crown};
    SettleLoot(world.tables, account, earned);
    return earned;
}

int StreakLightning(int streak) {
    constexpr std::array kThresholds{2, 3, 5, 10, 20};
    // Counts the thresholds that the streak has reached, which requires them in ascending order: 1
    // gives 0, 4 gives 2, and 20 or more gives 5.
    return static_cast<int>(std::ranges::upper_bound(kThresholds, streak) - kThresholds.begin());
}

}  // namespace Yoln::Servers
