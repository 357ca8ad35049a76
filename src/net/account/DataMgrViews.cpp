/*
 * Builds what the ranking, task and season-pass screens show from the stored account and the
 * config tables. The ranking is the part with a cache: `QueryRanking` requests pages,
 * `UpdateRanking` appends them, and `GetRankingListOrdered` sorts them and moves the player's own
 * row. The task and pass views are computed afresh on each call, so their results are snapshots
 * that later changes to the account do not update.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/MainLineTask.h"
#include "core/config/records/TaskPassed.h"
#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "net/FindBy.h"
#include "net/Notify.h"
#include "net/Saturating.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"

namespace Yoln {

namespace {

constexpr std::string_view kNoRegion = "0";
// A reply with fewer rows than this marks the region's last page.
constexpr int kRowsPerPage = 20;
constexpr double kSecondsBetweenFetches = 1;
constexpr int kRankingFreshSeconds = 299;
constexpr std::int64_t kSecondsPerWeek = 604800;
constexpr int kGemsPerLevel = 1000;

bool Holds(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

/// The season pass's last row repeats for ever: it is shown as the level after the highest one claimed.
int RepeatingLevel(int lastRowLevel, const std::vector<std::string>& claimed) {
    int level = lastRowLevel;
    for (const std::string& text : claimed) {
        if (const auto claimedLevel = ParseInt(text)) level = std::max(level, SaturatingAdd(*claimedLevel, 1));
    }
    return level;
}

// A claim outranks the progress test, so a claimed reward stays claimed whatever the progress.
int RewardStatus(bool claimed, bool reached) {
    if (claimed) return TaskStatus::kClaimed;
    return reached ? TaskStatus::kClaimable : TaskStatus::kLocked;
}

}  // namespace

void DataMgr::QueryRanking(const std::string& code, Done onFinish) {
    if (code == kNoRegion) return Notify(onFinish);
    // A copy, so that it outlives the clearing of the cache below.
    RankingQueryCacheData paging = rankingQueryCache[code];
    if (paging.lastQueryPage > 0 && Time::UnscaledNow() - paging.lastQueryTime < kSecondsBetweenFetches) return;

    // The next page follows from the rows held: 20 rows give 20 / 20 + 1 = page 2, capped at the
    // last page known. It has to be worked out before the rows are cleared.
    int page = std::min(static_cast<int>(rankingMap[code].size()) / kRowsPerPage + 1, paging.maxQueryPage);
    // The age is shared by all regions, so once it passes 299 seconds every region's rows are
    // dropped and this one starts again at page 1.
    if (const std::int64_t now = TimeHelper::TimestampSeconds(); now - lastRankUpdateSeconds > kRankingFreshSeconds) {
        rankingMap.clear();
        rankingQueryCache.clear();
        lastRankUpdateSeconds = now;
        page = 1;
    } else if (paging.lastQueryPage == paging.maxQueryPage || paging.lastQueryPage == page) {
        return Notify(onFinish);
    }
    // Noted before the request goes out, so that calls made while it is pending see it.
    paging.lastQueryPage = page;
    paging.lastQueryTime = Time::UnscaledNow();
    rankingQueryCache[code] = paging;

    const auto fetched = Bind([this, code, page, onFinish](std::int64_t stamp, const std::vector<RankingVO>& rows) {
        if (page == 1) lastRankUpdateSeconds = stamp;
        UpdateRanking(code, rows);
        if (rows.size() < kRowsPerPage) rankingQueryCache[code].maxQueryPage = page;
        Notify(onFinish);
    });
    APIMgr::Instance().getRanking(page, code, fetched);
}

void DataMgr::UpdateRanking(const std::string& code, const std::vector<RankingVO>& data) {
    std::ranges::copy(data, std::back_inserter(rankingMap[code]));
}

// Sorts and renumbers the cached rows themselves, then returns a copy.
std::vector<RankingVO> DataMgr::GetRankingListOrdered(const std::string& code) {
    std::vector<RankingVO>& rows = rankingMap[code];
    std::ranges::stable_sort(rows, {}, &RankingVO::order);
    const RankingVO fresh = GetMyNewestRankingVO();
    const auto old = std::ranges::find(rows, fresh.userId, &RankingVO::userId);
    // Without the player's row there is nothing to move, and without the battle standing their
    // crowns are unknown.
    if (old == rows.end() || !battleInfo) return rows;

    // Read before the row is erased. Place 5 with changes 2 means 7 before; if the row now lands
    // on 3, changes becomes 4, and a repeated call again finds 3 + 4 = 7.
    const std::int64_t previousPlace = std::int64_t{old->order} + old->changes;
    rows.erase(old);
    // Searches from the bottom for a row with more crowns; `base()` is the position just after it,
    // or the top if there is none. With 90, 70, 50 and 70 crowns of one's own, the row goes in
    // second, ahead of its equal.
    const auto lastAbove =
        std::find_if(rows.rbegin(), rows.rend(), [&](const RankingVO& row) { return row.crown > fresh.crown; });
    RankingVO& mine = *rows.insert(lastAbove.base(), fresh);
    for (int place = 0; RankingVO & row : rows) row.order = ++place;
    mine.changes = Saturate(previousPlace - mine.order);
    return rows;
}

RankingVO DataMgr::GetMyNewestRankingVO() const {
    const LoginMgr& login = LoginMgr::Instance();
    return {.userId = login.UserId(),
            .nick = _userInfo ? _userInfo->nick : login.NickName,
            .avatar = _userInfo ? _userInfo->avatar : login.AvatarUrl,
            .crown = battleInfo ? battleInfo->crown : 0};
}

std::vector<MainLineTaskVOPtr> DataMgr::GetMainLineTasks() {
    if (!_userInfo) return {};
    const std::vector<std::string> claimed = _userInfo->Tasks();
    std::vector<MainLineTaskVOPtr> steps;
    std::int64_t total = 0;
    for (const MainLineTask* row : ConfigMgr::Instance().GetAll<MainLineTask>()) {
        const auto step = std::make_shared<MainLineTaskVO>();
        step->conf = row;
        step->points = row->MainEXP();
        // Thresholds add up: steps of 100 and 50 points are reached at 100 and 150, so an account
        // with 120 has reached just the first.
        step->totalPoints = total += step->points;
        step->canReceive = _userInfo->points >= total;
        // Steps that unlock a function have no reward to claim and count as received once reached.
        const bool needsNoClaim =
            row->IsUnlock() || row->IsSeasonleagueFunction() || row->IsDuanWeiFunction() || row->IsItemBountyFunction();
        step->received = needsNoClaim ? step->canReceive : Holds(claimed, row->id);
        if (step->canReceive && row->IsSeasonleagueFunction()) RankingUnlocked = true;
        if (!steps.empty()) {
            step->prevTaskVO = steps.back();
            steps.back()->NextTaskVO = step;
        }
        steps.push_back(step);
    }
    return steps;
}

TaskTypeVO DataMgr::GetTaskTypes(TaskWeekly::TaskType type) const {
    const auto* firstRow =
        ConfigMgr::Instance().Find<TaskWeekly>([type](const TaskWeekly& row) { return row.Type() == type; });
    if (type == TaskWeekly::TaskType::Daily) return {type, firstRow, dailyAmount, dailyFinished, dailyRefreshStamp};

    const int week = static_cast<int>(type);
    // The type's value is the week's number: week 1 starts at `weeklyStamp`, week 3 two weeks
    // (1209600 seconds) later.
    TaskTypeVO summary{.taskType = type, .conf = firstRow, .stampSecond = weeklyStamp + (week - 1) * kSecondsPerWeek};
    summary.finished = static_cast<int>(std::ranges::count_if(
        weeklyTasks, [type](const TaskWeeklyVOPtr& task) { return task->taskType() == type && task->received(); }));
    if (const std::string number = std::to_string(week); Holds(week_reward, number)) summary.received = {number};
    return summary;
}

TaskWeeklyVOPtr DataMgr::GetWeeklyTask(const std::string& taskID) const {
    if (auto stored = FindBy(weeklyTasks, &TaskWeeklyVO::task_id, taskID)) return stored;
    auto blank = std::make_shared<TaskWeeklyVO>();
    // The id is what `conf()` goes by. The blank task is not stored, so changes to it do not reach
    // `weeklyTasks`.
    blank->task_id = taskID;
    return blank->conf() ? blank : nullptr;
}

std::vector<TaskPassedVO> DataMgr::GetTaskPassedDatas() const {
    // Whole levels only: 4999 diamonds reach level 4.
    const std::int64_t levelReached = _userInfo ? _userInfo->diamond / kGemsPerLevel : 0;
    const auto rows = ConfigMgr::Instance().GetAll<TaskPassed>();
    std::vector<TaskPassedVO> levels;
    for (const TaskPassed* row : rows) {
        int level = ParseInt(row->id).value_or(0);
        // If the last row is 30 and levels 30 and 31 are claimed, it is shown as level 32.
        if (row == rows.back()) level = RepeatingLevel(level, free_reward);
        const int status = RewardStatus(Holds(free_reward, std::to_string(level)), levelReached >= level);
        const int statusPay = RewardStatus(Holds(pay_reward, row->id), vip_seasonPay && status != TaskStatus::kLocked);
        levels.push_back({row->id, level, status, statusPay});
    }
    return levels;
}

}  // namespace Yoln
