/*
 * Builds new accounts in memory; storing them is left to the caller. `MakeNewcomer` sets the
 * starting state, grants the first items and then runs `AddPoints` and `CatchUp`, so that
 * main-line unlocks and tasks come from the same code as in later play. `MakeVeteran` starts from
 * a newcomer and overwrites parts of it, which makes its order matter: the helpers rely on what
 * the newcomer already has, and later steps replace results of earlier ones.
 */
#include "servers/accounts/NewAccounts.h"

#include <fmt/format.h>

#include "servers/accounts/Inventory.h"
#include "servers/accounts/Progress.h"

namespace Yoln::Servers {
namespace {

/// The five fragments pay for the tutorial's upgrade of its hero.
constexpr const char* kStartingItems = "I3:2000,I1:3,I2:3,I10:100,h1:5";
// Comes on top of the starting items: 2000 + 58000 makes 60000 gold, and 3 + 12 makes 15 of "I2".
constexpr const char* kVeteranItems = "I3:58000,I8:5200,I2:12,I10:900";

void AddMail(Account& account, UnixSeconds sentAt, std::string title, std::string content, std::string attachment) {
    // Ids count up from "1", so they stay unique only while no entry is taken out of `mails`.
    const std::string id = std::to_string(account.mails.size() + 1);
    account.mails.push_back({id, std::move(title), std::move(content), std::move(attachment), sentAt});
}

/// Reaches the last step that unlocks anything, and leaves the last few item rewards unclaimed.
void WalkMainLine(const Tables& tables, Account& account) {
    constexpr int kUnclaimed = 3;
    constexpr int kPointsBeyond = 10;
    int points = 0;
    for (const MainLineRow& step : tables.mainLine) {
        // The rows are walked in order, so the last step that unlocks something decides the
        // points.
        if (!step.unlock.empty() || !step.function.empty()) points = PointsFor(tables, step);
    }
    AddPoints(tables, account, points + kPointsBeyond);

    int unclaimed = 0;
    for (const MainLineRow& step : tables.mainLine | std::views::reverse) {
        // Walks back from the last unlocking step; later steps and those without a reward are
        // passed over.
        if (PointsFor(tables, step) > points || step.reward.id.empty()) continue;
        // Hero rewards are marked as claimed without being counted, since `FillCollection` hands
        // out every hero. Of the others, the three nearest the end stay open and the fourth is the
        // first to be marked.
        if (IsHeroId(step.reward.id) || ++unclaimed > kUnclaimed) account.claimedMainLine.insert(step.id);
    }
}

void FillCollection(World& world, Account& account) {
    constexpr std::array<Collected, 6> kHeroes{{{1, 8}, {2, 24}, {3, 31}, {4, 6}, {1, 2}, {2, 11}}};
    constexpr std::array<Collected, 8> kCards{{{1, 12}, {2, 6}, {3, 22}, {1, 4}, {4, 9}, {2, 3}, {5, 14}, {6, 0}}};
    for (std::size_t i = 0; const HeroRow& hero : world.tables.heroes) {
        // The samples repeat, so the seventh hero gets the first one's values again. Assignment
        // replaces the whole entry, including fragments granted before.
        account.heroes[hero.id] = kHeroes[i++ % kHeroes.size()];
    }
    for (std::size_t i = 0; const CardRow& card : world.tables.cards) {
        account.cards[card.id] = kCards[i++ % kCards.size()];
    }
}

/// Puts the account into its second week: the first chapter is done, and other tasks are claimable or under way.
void AdvanceTasks(const Tables& tables, Account& account) {
    constexpr int kDailyTasksFinished = 7;
    const auto advance = [&](Task& task, std::size_t position) {
        const int target = tables.tasks.Get(task.id).target;
        // Positions 0, 3, 6 and so on are ready to claim. The others get half, rounded down: a
        // target of 5 gives 2.
        task.progress = position % 3 == 0 ? target : target / 2;
    };
    for (std::size_t i = 0; Task & task : account.daily.slots) advance(task, i++);
    account.daily.finished = kDailyTasksFinished;

    // Moves the start back by eight days, one day past the first chapter's week.
    account.season.start -= kSecondsPerWeek + kSecondsPerDay;
    for (std::size_t i = 0; Task & task : account.season.tasks) {
        const TaskRow& row = tables.tasks.Get(task.id);
        if (row.week == 1) task = {.id = row.id, .progress = row.target, .claimed = true};
        // `i` advances only for tasks of the second week, so the pattern of every third task
        // starts at that chapter's first one.
        if (row.week == 2) advance(task, i++);
    }
    account.season.claimedFreeLevels = {1, 2};
}

void FillStanding(const Tables& tables, Standing& standing) {
    // One good match short of the next tier.
    constexpr int kCrownsShort = 30;
    standing.crown = tables.tiers.at(tables.tiers.size() / 3).mark - kCrownsShort;
    standing.won = 46;
    standing.lost = 31;
    standing.champion = 12;
    standing.winningStreak = 2;

    // Descends from the last top-level entry through first children until it reaches one without
    // children.
    const DistrictRow* district = &tables.districts.back();
    while (!district->districts.empty()) district = &district->districts.front();
    standing.district = district->id;
}

}  // namespace

Account MakeNewcomer(World& world, const std::string& openId) {
    const Tables& tables = world.tables;
    Account account{.openId = openId,
                    .nick = fmt::format("旅人{}", world.random.Between(1000, 9999)),
                    .avatar = tables.heroes.at(0).icon,
                    .createdAt = world.NowSeconds(),
                    .backgrounds = {tables.scenes.at(0).prefab},
                    .background = tables.scenes.at(0).prefab,
                    .standing = {.scene = tables.roomTypes.at(0).id}};
    for (const HeroRow& hero : tables.heroes) {
        const auto givesHero = [&](const MainLineRow& step) { return step.reward.id == hero.id; };
        // Heroes that a main-line step gives as its reward are left out here, as they are still to
        // be earned.
        if (std::ranges::none_of(tables.mainLine, givesHero)) Grant(account, Reward{hero.id});
    }
    Grant(account, Box::Parse(kStartingItems));
    AddMail(account, account.createdAt, "欢迎来到竞技场", "旅人，这是为你准备的见面礼。祝你旗开得胜！", "I3:1000,I2:2");
    // Adding no points still applies the steps that are reached at 0.
    AddPoints(tables, account, 0);
    // `day` is still 0, so this also counts the first day played. The three starting tickets are
    // already the free maximum, so no ticket timer is left running.
    CatchUp(world, account);
    return account;
}

Account MakeVeteran(World& world, const std::string& openId) {
    constexpr int kDaysPlayed = 9;
    Account account = MakeNewcomer(world, openId);
    account.guide = kTutorialFinished;
    account.daysPlayed = kDaysPlayed;
    Grant(account, Box::Parse(kVeteranItems));
    WalkMainLine(world.tables, account);
    // `AddPoints` switched to the last background it unlocked; this returns to the first.
    account.background = world.tables.scenes.at(0).prefab;
    FillCollection(world, account);
    AdvanceTasks(world.tables, account);
    FillStanding(world.tables, account.standing);

    const auto daysAgo = [&](int days) { return world.NowSeconds() - days * kSecondsPerDay; };
    // The welcome mail moves back together with the creation date, which also keeps the mails in
    // order from oldest to newest.
    account.mails.front().sentAt = account.createdAt = daysAgo(kDaysPlayed);
    AddMail(account, daysAgo(3), "赛季更新公告", "新赛季已经开始。完成挑战任务，领取通行证奖励吧！", "");
    AddMail(account, daysAgo(2), "维护补偿", "感谢你的耐心等待，请收下这份补偿。", "I3:500,I1:1");
    AddMail(account, daysAgo(1), "排位赛周奖励", "你在上周的排位赛中表现出色，这是你应得的奖励。", "I8:300,h2:5");
    return account;
}

}  // namespace Yoln::Servers
