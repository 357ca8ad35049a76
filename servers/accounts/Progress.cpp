/*
 * Brings an account's time-dependent state up to date and applies main-line unlocks. Both work
 * from stored values, the timer and day on one side and the points on the other, so repeated calls
 * within a day add nothing twice.
 */
#include "servers/accounts/Progress.h"

#include "servers/accounts/Tasks.h"

namespace Yoln::Servers {
namespace {

void RefillTickets(Chest& chest, UnixSeconds now) {
    if (chest.timerStart == 0) chest.timerStart = now;
    while (chest.tickets < Chest::kMaxFreeTickets && now >= chest.timerStart + Chest::kSecondsPerTicket) {
        ++chest.tickets;
        // Advancing by whole intervals keeps the time left over. With no tickets, a start at 1000
        // and now at 5000, two tickets are added and the timer stands at 4600.
        chest.timerStart += Chest::kSecondsPerTicket;
    }
    if (chest.tickets >= Chest::kMaxFreeTickets) chest.timerStart = 0;
}

}  // namespace

void CatchUp(World& world, Account& account) {
    RefillTickets(account.chest, world.NowSeconds());
    RenewTasks(world, account);
    // Tickets and tasks are handled above because they can fall due in the middle of a day.
    if (account.day == world.DayStart()) return;
    account.day = world.DayStart();
    ++account.daysPlayed;
    account.lootToday = account.lootOfLastMatch = {};
}

int PointsFor(const Tables& tables, const MainLineRow& step) {
    int points = 0;
    for (const MainLineRow& row : tables.mainLine) {
        // The sum includes the step itself: rows of 10, 20 and 30 points put the second step at
        // 30.
        points += row.points;
        if (row.id == step.id) break;
    }
    return points;
}

void AddPoints(const Tables& tables, Account& account, int points) {
    account.points += points;
    for (const MainLineRow& step : tables.mainLine) {
        if (account.points < PointsFor(tables, step)) break;
        if (!step.unlock.empty()) account.standing.scene = step.unlock;
        // Only a background that is new gets selected, so walking the reached steps again does not
        // undo the player's choice.
        if (!step.scene.empty() && account.backgrounds.insert(step.scene).second) account.background = step.scene;
        if (step.function == Feature::kRankTiers) account.standing.crown = std::max(account.standing.crown, 0);
    }
}

bool HasFeature(const Tables& tables, const Account& account, std::string_view feature) {
    const auto step = std::ranges::find(tables.mainLine, feature, &MainLineRow::function);
    return step != tables.mainLine.end() && account.points >= PointsFor(tables, *step);
}

}  // namespace Yoln::Servers
