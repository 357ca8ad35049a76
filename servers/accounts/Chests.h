#pragma once

#include <vector>

#include "servers/World.h"
#include "servers/accounts/Inventory.h"

namespace Yoln::Servers {

/// The cards whose genres all belong to the account's unlocked room.
std::vector<const CardRow*> UnlockedCards(const Tables& tables, const Account& account);

/// The contents of a chest of a quality from 0 (copper) to 3 (black) that is struck `strikes` times. Each strike may
/// raise the count of every item, or the quality and with it the number of items. A black chest holds hero fragments.
Box RollChest(World& world, const Account& account, int quality, int strikes);

/// Credits a table's rewards and returns them as the client shows them: the plain ones in one box, and each chest
/// ("I4" to "I7") rolled into a box of its own.
std::vector<Box> GrantRewards(World& world, Account& account, const std::vector<Reward>& rewards);

}  // namespace Yoln::Servers
