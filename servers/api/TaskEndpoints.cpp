/*
 * Answers the client's requests about tasks, milestones, chapters and the season pass. A request
 * is checked first, then the claim is marked on the account, and after that the reward is granted
 * and the changed state sent back. The checks go through Require, which throws, so a refused
 * request ends before anything is granted. Daily slots also carry an unlock time: finishing a task
 * sets it, and listing or swapping tasks after that time deals the next one.
 */
#include <nlohmann/json.hpp>

#include "servers/accounts/Chests.h"
#include "servers/accounts/Progress.h"
#include "servers/accounts/Tasks.h"
#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr int kSwapPrice = 10;
constexpr int kChapterGems = 2500;
constexpr int kGemsPerPassLevel = 1000;

Json Give(Call& call, const std::vector<Reward>& rewards) {
    return RewardForm(GrantRewards(call.world, call.account, rewards));
}

// Turns "a" into 0, "b" into 1 and so on. Text that is not one character gives -1, which wraps to
// the largest size_t, as do characters below 'a', so the single upper bound check refuses them
// all.
std::size_t DailySlot(const Call& call) {
    const std::string letter = call.Text("pos");
    const auto slot = static_cast<std::size_t>(letter.size() == 1 ? letter[0] - 'a' : -1);
    Require(slot < call.account.daily.slots.size(), "no such daily task");
    return slot;
}

/// Gives the slots that were claimed on an earlier day their next tasks.
void UnlockDailySlots(Call& call) {
    const auto& slots = call.account.daily.slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const UnixSeconds unlockAt = slots[slot].unlockAt;
        // A zero time means that no wait is running. Without that test such a slot would be dealt
        // a new task at each listing.
        if (unlockAt != 0 && unlockAt <= call.world.NowSeconds()) DealDailyTask(call.world, call.account, slot);
    }
}

// Takes the task by reference because the mark must land in the account. It is set before the
// grant, so a grant that throws cannot leave a paid task open to a second claim.
Json Claim(Call& call, Task& task) {
    Require(StatusOf(call.tables, task) == TaskStatus::Claimable, "the task is not ready to be claimed");
    task.claimed = true;
    return Give(call, call.tables.tasks.Get(task.id).rewards);
}

// Returns pointers into the season's own tasks, in their stored order, so that callers can mark
// them. They hold only as long as that container is not rearranged.
std::vector<Task*> Chapter(Call& call) {
    const int week = std::stoi(call.Text("week"));
    std::vector<Task*> tasks;
    for (Task& task : call.account.season.tasks) {
        if (call.tables.tasks.Get(task.id).week == week) tasks.push_back(&task);
    }
    Require(!tasks.empty() && IsChapterOpen(call.world, call.account, week), "the chapter is not open");
    return tasks;
}

}  // namespace

Json Endpoints::FinishTask(Call& call) {
    Account& account = call.account;
    const MainLineRow& step = call.tables.mainLine.Get(call.Text("task_id"));
    Require(account.points >= PointsFor(call.tables, step), "the step is not reached");
    // The insert both tests and marks: a step already in the set yields false. It follows the
    // points check, so a step refused there stays unclaimed.
    Require(account.claimedMainLine.insert(step.id).second, "the step is claimed already");

    const auto boxes = step.reward.id.empty() ? std::vector<Box>() : GrantRewards(call.world, account, {step.reward});
    // The reply has room for one box text; a step that gives several chests shows them as one.
    Box shown = boxes.empty() ? Box() : boxes.front();
    // With three boxes, the items of the second and third are appended to those of the first. With
    // none, drop(1) yields nothing and the empty box is sent.
    for (const Box& box : boxes | std::views::drop(1)) std::ranges::copy(box.items, std::back_inserter(shown.items));
    return {{"user", UserForm(account)}, {"battle", BattleForm(call)}, {"result", shown.ToText()}};
}

Json Endpoints::GetAllTask(Call& call) {
    UnlockDailySlots(call);
    const Account& account = call.account;
    Json daily = Json::array();
    for (std::size_t slot = 0; slot < account.daily.slots.size(); ++slot) daily.push_back(DailyTaskForm(call, slot));
    return {{"daily", daily},
            {"weekly", WeeklyTasksForm(call)},
            {"season", SeasonForm(account.season)},
            {"t", account.season.start},
            {"user", UserForm(account)}};
}

Json Endpoints::FinishDailyTask(Call& call) {
    const std::size_t slot = DailySlot(call);
    DailyTasks& daily = call.account.daily;
    const Json reward = Claim(call, daily.slots[slot]);
    // The wait ends at a day boundary, not a full day after the claim: tasks finished in the
    // morning and in the evening of one day unlock together.
    daily.slots[slot].unlockAt = call.world.DayStart() + kSecondsPerDay;
    ++daily.finished;
    return {{call.Text("pos"), DailyTaskForm(call, slot)}, {"reward", reward}, {"dailyAmount", DailyAmountText(daily)}};
}

Json Endpoints::GetDailyAmountReward(Call& call) {
    DailyTasks& daily = call.account.daily;
    const auto& milestones = call.tables.challenges;
    // The amount must equal a row's task count exactly, while the finished count may be higher:
    // after five tasks, a milestone of three can still be claimed.
    const auto milestone = std::ranges::find(milestones, std::stoi(call.Text("amount")), &ChallengeRow::tasks);
    Require(milestone != milestones.end() && daily.finished >= milestone->tasks, "the milestone is not reached");
    Require(daily.claimedMilestones.insert(milestone->tasks).second, "the milestone is claimed already");
    const Json reward = Give(call, milestone->rewards);
    return {{"reward", reward}, {"dailyAmount", DailyAmountText(daily)}};
}

Json Endpoints::ChangeDailyTask(Call& call) {
    const std::size_t slot = DailySlot(call);
    // The client also asks when a locked slot's wait ends, and takes the price then too.
    Require(call.account.daily.slots[slot].unlockAt <= call.world.NowSeconds(), "the slot is locked");
    Charge(call.account, {ItemId::kGold, kSwapPrice});
    DealDailyTask(call.world, call.account, slot);
    return {{call.Text("pos"), DailyTaskForm(call, slot)}};
}

Json Endpoints::FinishWeeklyTask(Call& call) {
    const auto day = static_cast<std::size_t>(std::stoi(call.Text("day")));
    // Days count from 1, so day 1 is the first task of the chapter; at() throws for a day outside
    // it.
    return {{"reward", Claim(call, *Chapter(call).at(day - 1))}};
}

Json Endpoints::GetChapterReward(Call& call) {
    Season& season = call.account.season;
    // Chapter refuses an empty week, so all_of cannot pass merely for want of tasks.
    Require(std::ranges::all_of(Chapter(call), &Task::claimed), "the chapter is not finished");
    Require(season.claimedChapters.insert(std::stoi(call.Text("week"))).second, "the chapter is claimed already");
    Grant(call.account, Reward{ItemId::kGems, kChapterGems});
    return SeasonForm(season);
}

Json Endpoints::GetPassReward(Call& call) {
    Season& season = call.account.season;
    const int level = call.Int("level");
    const bool paid = call.Int("pay") != 0;
    // The division rounds down: 2500 gems reach level 2, and level 3 is refused until 3000.
    Require(level >= 1 && level <= call.account.gems / kGemsPerPassLevel, "the level is not reached");
    Require(!paid || season.passPaid, "the pass is not bought");

    const PassRow* listed = call.tables.pass.Find(std::to_string(level));
    // A level without a row of its own takes the last row's rewards, but is still recorded under
    // its own number, so each such level pays once.
    const PassRow& row = listed ? *listed : call.tables.pass.at(call.tables.pass.size() - 1);
    const auto& rewards = paid ? row.paidRewards : row.freeRewards;
    Require(!rewards.empty(), "the level has no such reward");
    // Two sets are kept so that one level can be claimed once as free and once as paid.
    auto& claimed = paid ? season.claimedPaidLevels : season.claimedFreeLevels;
    Require(claimed.insert(level).second, "the level is claimed already");
    const Json reward = Give(call, rewards);
    return {{"season", SeasonForm(season)}, {"reward", reward}};
}

}  // namespace Yoln::Servers
