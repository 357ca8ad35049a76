#pragma once

namespace Yoln {

/// The hit points that a duel costs a player, before the extra mode has its say.
namespace DuelStakes {

/// `winnerStreak` counts this win.
int OfLoss(int turn, int winnerStreak);
/// Both players pay, each by the streak that the other had before the duel.
int OfDraw(int turn, int opponentStreak);

}  // namespace DuelStakes
}  // namespace Yoln
