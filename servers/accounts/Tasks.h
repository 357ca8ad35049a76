#pragma once

#include <optional>
#include <string>

#include "servers/World.h"

namespace Yoln::Servers {

/// Something that a player has done and that tasks may count.
struct Deed {
    TaskAction action{};
    int count = 1;
    /// The level, streak or place reached, for the actions whose tasks ask for one.
    std::optional<int> measure;
    /// For `TaskAction::WinBy`.
    std::string heroId;
};

/// A task's "status" on the wire.
enum class TaskStatus { Locked = -1, InProgress, Claimable, Claimed };

TaskStatus StatusOf(const Tables& tables, const Task& task);
/// Whether a week's chapter, 1 to 4, has begun.
bool IsChapterOpen(const World& world, const Account& account, int week);

/// Advances every daily task, and every weekly task of an open chapter, that counts the deed.
void Record(const World& world, Account& account, const Deed& deed);

/// Gives a daily slot a fresh task that, as far as the table allows, no slot holds now.
void DealDailyTask(World& world, Account& account, std::size_t slot);
/// Deals the daily slots anew when their week is over, and the chapters when the account has none.
void RenewTasks(World& world, Account& account);

}  // namespace Yoln::Servers
