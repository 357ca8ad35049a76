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
    return GameConf::Current().BASE_USER_HP_CAST + (turn - 1) / kTurnsPerPoint + bonus;
}

int OfDraw(int turn, int opponentStreak) {
    return OfLoss(turn, opponentStreak + 1);
}

}  // namespace Yoln::DuelStakes
