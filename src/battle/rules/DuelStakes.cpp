#include "battle/rules/DuelStakes.h"

#include <algorithm>

#include "battle/GameConf.h"

namespace Yoln::DuelStakes {
namespace {

constexpr int kTurnsPerPoint = 3;
constexpr int kLongestFreeStreak = 4;
constexpr int kMostStreakBonus = 5;

}  // namespace

int OfLoss(int turn, int winnerStreak) {
    const int bonus = std::clamp(winnerStreak - kLongestFreeStreak, 0, kMostStreakBonus);
    // A turn before the first, which only a confused server names, must not make a loss pay the loser.
    return GameConf::Current().BASE_USER_HP_CAST + std::max(turn - 1, 0) / kTurnsPerPoint + bonus;
}

int OfDraw(int turn, int opponentStreak) {
    return OfLoss(turn, opponentStreak + 1);
}

}  // namespace Yoln::DuelStakes
