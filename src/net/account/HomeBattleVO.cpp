/*
 * Derives battle totals, the win rate and the chest energy from the stored counters.
 */
#include "net/account/HomeBattleVO.h"

#include <array>

#include "net/Saturating.h"

namespace Yoln {

int HomeBattleVO::BattleCount() const {
    return SaturatingAdd(won, lost);
}

float HomeBattleVO::WonPercentage() const {
    // The test avoids dividing by zero before the first battle.
    return BattleCount() > 0 ? static_cast<float>(won) / static_cast<float>(BattleCount()) : 0;
}

int HomeBattleVO::GetOpenBoxExLighting() const {
    static constexpr std::array kStreaksWorthOneMore{2, 3, 5, 10, 20};
    // Each threshold reached adds one: a streak of 6 passes 2, 3 and 5 and gives 3.
    return static_cast<int>(
        std::ranges::count_if(kStreaksWorthOneMore, [this](int streak) { return winning_streak >= streak; }));
}

int HomeBattleVO::GetOpenBoxLighting() const {
    return SaturatingAdd(lightning, GetOpenBoxExLighting());
}

}  // namespace Yoln
