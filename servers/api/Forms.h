#pragma once

#include <string>
#include <vector>

#include "servers/accounts/Inventory.h"
#include "servers/api/Call.h"

// The parts of an account as the client reads them.
namespace Yoln::Servers {

/// "user", with its packed "box_info", "other_info" and "props".
Json UserForm(const Account& account);
/// "battle", with the team and the battle room that the player is in.
Json BattleForm(const Call& call);
/// "room": null when the player is in no running match.
Json RoomForm(const Call& call);
/// "team": empty when the player is in none.
Json TeamForm(const Call& call);
/// "hero" or "skill", by the kind of id; it must be in the collection.
Json CollectedForm(const Account& account, const std::string& id);

/// The task of a daily slot, whose "task_pos" is the slot's letter.
Json DailyTaskForm(const Call& call, std::size_t slot);
/// "weekly": each task's "task_pos" is its week and its "task_id" its day.
Json WeeklyTasksForm(const Call& call);
/// "dailyAmount".
std::string DailyAmountText(const DailyTasks& daily);
/// "season": the claimed chapters and pass levels.
Json SeasonForm(const Season& season);
/// "reward": an array of box texts.
Json RewardForm(const std::vector<Box>& boxes);

/// "user_shop".
Json ShopForm(const Account& account);
Json MailForm(const Account& account, const Mail& mail);

}  // namespace Yoln::Servers
