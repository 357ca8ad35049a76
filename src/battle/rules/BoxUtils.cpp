/*
 * Works out what a match pays. The getters by place each read one column of a single table through
 * RewardOf, while the rewards for streaks and levels follow from their argument alone.
 * ForeCastDuanweiCrown and CarryRewards are the two functions here that write to a player, the
 * first of them using the table's crowns.
 */
#include "battle/rules/BoxUtils.h"

#include <algorithm>
#include <array>

#include "net/records/UserVo.h"

namespace Yoln::BoxUtils {
namespace {

constexpr int kTeamCrownBonus = 20;

struct Reward {
    int lightning = 0;
    int exp = 0;
    int cash = 0;
    int crowns = 0;
};

// The array is as long as the largest room needs; in smaller rooms the places beyond the size are
// zeros, which RewardOf must not hand out. It uses `unplaced` for them.
struct RoomRewards {
    int size;
    std::array<Reward, 8> byPlace;
    Reward unplaced;
};

// Each reward lists lightning, exp, cash and crowns in that order: second place in a room of 6
// pays 3, 15, 80 and 60.
constexpr RoomRewards kRooms[] = {
    {4, {{{4, 20, 100, 0}, {3, 10, 50, 0}, {2, 5, 25, 0}, {2, 0, 0, 0}}}, {2, 0, 0, 0}},
    {6,
     {{{4, 20, 100, 80}, {3, 15, 80, 60}, {3, 10, 50, 40}, {2, 5, 25, -20}, {2, 5, 25, -40}, {2, 0, 0, -60}}},
     {2, 0, 0, 0}},
    {8,
     {{{5, 20, 100, 100},
       {4, 15, 80, 80},
       {4, 10, 50, 60},
       {3, 10, 50, 40},
       {2, 5, 25, -40},
       {2, 5, 25, -60},
       {2, 5, 25, -80},
       {2, 0, 0, -100}}},
     {2, 0, 0, -100}},
};

const RoomRewards* RoomOf(int size) {
    const auto* room = std::ranges::find(kRooms, size, &RoomRewards::size);
    return room == std::end(kRooms) ? nullptr : room;
}

// Places count from 1, the array from 0. Place 0 in a room of 8 takes the unplaced reward, 2
// lightning and -100 crowns; an unlisted size gives zeros.
Reward RewardOf(int roomSize, int order) {
    const RoomRewards* room = RoomOf(roomSize);
    if (!room) return {};
    return order >= 1 && order <= roomSize ? room->byPlace[order - 1] : room->unplaced;
}

}  // namespace

int GetOrderExLighting(int roomSize, int order) {
    return RewardOf(roomSize, order).lightning;
}

bool IsWinBoxFromOrder(int roomSize, int order) {
    return RoomOf(roomSize) && order <= roomSize / 2;
}

int GetOrderExp(int roomSize, int order) {
    return RewardOf(roomSize, order).exp;
}

int GetOrderCash(int roomSize, int order) {
    return RewardOf(roomSize, order).cash;
}

int GetOrderDuanWeiEXP(int roomSize, int order) {
    return RewardOf(roomSize, order).crowns;
}

int GetWinningStreakExLighting(int /*roomSize*/, int streak) {
    constexpr int kStreaksWorthOneMore[] = {2, 3, 5, 10, 20};
    // Counts the thresholds reached: a streak of 6 passes 2, 3 and 5 and gives 3, and from 20 on
    // the result stays at 5.
    return static_cast<int>(std::ranges::count_if(kStreaksWorthOneMore, [&](int least) { return streak >= least; }));
}

void CarryRewards(const UserVo& from, UserVo& to) {
    to.GameWinningStreak = from.GameWinningStreak;
    to.GameLastWinningStreak = from.GameLastWinningStreak;
    to.V_Exp = from.V_Exp;
    to.V_Diamond = from.V_Diamond;
}

int GetLevelUpEXP(int level) {
    constexpr int kExpPerLevel = 50;
    constexpr int kTopLevel = 6;
    // Level 2 gives 100 and level 6 gives 300; levels outside that range give 0.
    return level >= 2 && level <= kTopLevel ? kExpPerLevel * level : 0;
}

void ForeCastDuanweiCrown(UserVo& player, int roomSize) {
    // Crowns other than 0 show that the forecast has been made, so a repeated call does not
    // replace them.
    if (player.Crown != 0 || player.Dead() || player.Order == 0) return;
    player.Crown = GetOrderDuanWeiEXP(roomSize, player.Order);
    if (player.CurrentCrown < 0) return;
    const int gain = player.Crown + (player.InTeam ? kTeamCrownBonus : 0);
    // Raises the total just enough to bear the loss, without subtracting it here. Eighth of 8 in a
    // team gains -100 + 20 = -80, so a total of 30 becomes 80; a positive gain changes nothing.
    player.CurrentCrown = std::max(player.CurrentCrown, -gain);
}

}  // namespace Yoln::BoxUtils
