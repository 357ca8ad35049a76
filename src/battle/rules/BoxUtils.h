#pragma once

namespace Yoln {

struct UserVo;

/// What a match pays, by the size of its room (4, 6 or 8) and the finishing place (`order`, 1 for the winner). Any
/// other size pays nothing. Callers also pass place 0, for a player who is still in the game.
namespace BoxUtils {

/// Lightning, which opens treasure boxes.
int GetOrderExLighting(int roomSize, int order);
bool IsWinBoxFromOrder(int roomSize, int order);
int GetOrderExp(int roomSize, int order);
int GetOrderCash(int roomSize, int order);
/// Crowns; negative in the lower half of the room.
int GetOrderDuanWeiEXP(int roomSize, int order);

/// Lightning for a streak of wins, the same in every size of room.
int GetWinningStreakExLighting(int roomSize, int streak);
/// The experience that goes with bringing a card to that level.
int GetLevelUpEXP(int level);

/// Gives a living player who has a place but no crowns yet the crowns of that place, and raises `CurrentCrown` where
/// the loss would take it below zero.
void ForeCastDuanweiCrown(UserVo& player, int roomSize);
/// Copies the match streaks and the VIP extras, which `UserVo::SyncFrom` leaves alone.
void CarryRewards(const UserVo& from, UserVo& to);

/// Opens the keep-streak prompt or the box-opening screen, when the account's box calls for one.
void TryOpenBox();

/// Opens the offer to keep a broken streak, or else the chest, if either is due. Defined with those screens.
void TryOpenBox();

}  // namespace BoxUtils
}  // namespace Yoln
