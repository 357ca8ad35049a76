/*
 * Advances tasks by the deeds that players do, and deals new tasks when their time is over. Record
 * holds a deed against the table row of each daily and weekly task, with Counts as the judge.
 * StatusOf works a task's status out from its fields and its row on demand. RenewTasks compares
 * the clock with the stored start of the period and has DealDailyTask fill the slots one by one.
 */
#include "servers/accounts/Tasks.h"

namespace Yoln::Servers {
namespace {

bool Counts(const TaskRow& row, const Deed& deed) {
    if (row.action != deed.action) return false;
    if (row.action == TaskAction::WinBy) return row.value == deed.heroId;
    // A deed without a measure, or a row without a value, leaves nothing to compare, so the
    // matching action is enough.
    if (!deed.measure || row.value.empty()) return true;
    const int asked = std::stoi(row.value);
    // A lower place is the better one: a Ranking row with "3" counts place 2 but not place 4,
    // while a level or streak has to reach the value.
    return row.action == TaskAction::Ranking ? *deed.measure <= asked : *deed.measure >= asked;
}

}  // namespace

TaskStatus StatusOf(const Tables& tables, const Task& task) {
    if (task.unlockAt != 0) return TaskStatus::Locked;
    if (task.claimed) return TaskStatus::Claimed;
    const TaskRow* row = tables.tasks.Find(task.id);
    return row && task.progress >= row->target ? TaskStatus::Claimable : TaskStatus::InProgress;
}

bool IsChapterOpen(const World& world, const Account& account, int week) {
    return world.NowSeconds() >= account.season.start + (week - 1) * kSecondsPerWeek;
}

void Record(const World& world, Account& account, const Deed& deed) {
    const auto advance = [&](Task& task) {
        const TaskRow* row = world.tables.tasks.Find(task.id);
        if (!row || task.unlockAt != 0 || !IsChapterOpen(world, account, row->week) || !Counts(*row, deed)) return;
        // The cap at the target keeps a deed with a large count from showing progress beyond what
        // the task asks.
        task.progress = std::min(task.progress + deed.count, row->target);
    };
    std::ranges::for_each(account.daily.slots, advance);
    std::ranges::for_each(account.season.tasks, advance);
}

void DealDailyTask(World& world, Account& account, std::size_t slot) {
    auto& slots = account.daily.slots;
    std::vector<std::string> unheld;
    for (const TaskRow& row : world.tables.tasks) {
        // Week 0 marks the daily rows. The slot's present task still counts as held, so it returns
        // only when no other row is left, and then with its progress reset.
        if (row.week == 0 && std::ranges::count(slots, row.id, &Task::id) == 0) unheld.push_back(row.id);
    }
    slots.at(slot) = Task{unheld.empty() ? slots.at(slot).id : world.random.Pick(unheld)};
}

void RenewTasks(World& world, Account& account) {
    if (world.NowSeconds() >= account.daily.periodStart + kSecondsPerWeek) {
        account.daily = {.periodStart = world.DayStart()};
        for (std::size_t slot = 0; slot < account.daily.slots.size(); ++slot) DealDailyTask(world, account, slot);
    }
    if (!account.season.tasks.empty()) return;
    account.season.start = world.DayStart();
    for (const TaskRow& row : world.tables.tasks) {
        // The tasks keep the table's order, from which WeeklyTasksForm works out each one's week
        // and day.
        if (row.week > 0) account.season.tasks.push_back({row.id});
    }
}

}  // namespace Yoln::Servers
