/*
 * Sends the task, season and chapter requests and applies their replies to the task list, the
 * reward lists and the user record in `DataMgr`. Reward texts go through `APIMgr::OnTaskReward`,
 * which credits and shows them; the item passed along with them just gives the chest its look, and
 * comes from the config tables. Daily and weekly claims mark the task as claimed before the server
 * has answered, and their failure callback puts the former status back. Badges are refreshed by an
 * announcement at the end of the handlers.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/Challenge.h"
#include "core/config/records/MainLineTask.h"
#include "core/config/records/TaskPassed.h"
#include "core/events/EventMgr.h"
#include "core/util/Strings.h"
#include "net/FindBy.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/api/Envelope.h"

namespace Yoln {

using Envelope::PostGame;
using namespace JsonDataExtsions;

namespace {

/// The item that a row's reward text begins with, which gives the reward's chest its look.
ItemVO OriginOf(std::string_view reward) {
    // Takes the piece before the first colon: "1001:5" gives the item "1001". A text without such
    // a piece gives an item made from the empty text.
    return {Piece(reward, ':', 0).value_or("")};
}

// Empty when the task is null, its config row is missing or the row lists no reward; the reward
// itself is still paid out, just without an origin.
std::optional<ItemVO> OriginOf(const TaskWeeklyVOPtr& task) {
    const TaskWeekly* row = task ? task->conf() : nullptr;
    const auto rewards = row ? row->Rewards() : std::vector<ItemVO>();
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

/// The server names a weekly task by its week and day; the rows follow the daily ones, seven to a week. False when
/// there is no such row.
bool ResolveWeekly(TaskWeeklyVO& task, const std::vector<const TaskWeekly*>& rows) {
    const auto week = ParseInt(task.task_pos);
    const auto day = ParseInt(task.task_id);
    // An empty optional compares less than any number, so a week or day that is not a number is
    // turned away here too. The dereferences below rely on that.
    if (week < 1 || day < 1 || day > TaskTypeVO::kDaysInWeek) return false;
    // The search runs from the back, and `base()` of the reverse iterator points one past the last
    // daily row. Without any daily row it is the beginning of the table.
    const auto afterDaily =
        std::ranges::find(rows.rbegin(), rows.rend(), TaskWeekly::TaskType::Daily, &TaskWeekly::Type).base();
    // Week 2, day 3 gives (2 - 1) * 7 + 3 - 1 = 9, the tenth row after the daily ones. The sum is
    // done in 64 bits so that a huge week number cannot overflow before the range check.
    const std::int64_t offset = std::int64_t{*week - 1} * TaskTypeVO::kDaysInWeek + *day - 1;
    if (offset >= rows.end() - afterDaily) return false;
    const TaskWeekly& row = *afterDaily[offset];
    // The task is rewritten once all checks have passed, so a rejected one still carries the
    // server's week and day for the log. From here on `task_pos` is the day alone, which repeats
    // from week to week.
    task.task_pos = std::to_string(*day);
    task.task_id = row.id;
    task.SetTaskType(row.Type());
    return true;
}

std::vector<TaskWeeklyVOPtr> ReadTasks(const Json& data) {
    auto tasks = CastAs<std::vector<TaskWeeklyVOPtr>>(data, "daily");
    const auto rows = ConfigMgr::Instance().GetAll<TaskWeekly>();
    for (const TaskWeeklyVOPtr& task : CastAs<std::vector<TaskWeeklyVOPtr>>(data, "weekly")) {
        // An unknown weekly task is logged and left out; it does not make the whole reply fail.
        if (ResolveWeekly(*task, rows)) {
            tasks.push_back(task);
        } else {
            Log::Error("Skipped the unknown task of week \"{}\", day \"{}\".", task->task_pos, task->task_id);
        }
    }
    return tasks;
}

/// Stores the reply's task for that slot, and answers the one that was there.
TaskWeeklyVOPtr StoreDailyTask(const Json& data, const std::string& pos) {
    // A granted claim or swap answers the task as it now is. A reply without it grants nothing, and is refused so that
    // the task can be claimed again.
    const auto task = CastAsOrNull<TaskWeeklyVO>(data, pos);
    if (!task) throw MalformedReply(fmt::format("the task \"{}\" is absent", pos));
    return ReplaceBy(DataMgr::Instance().weeklyTasks, &TaskWeeklyVO::task_pos, pos, task);
}

// Without a season object the stored lists stay as they are. With one, all three are overwritten,
// even if a member is missing from it.
void StoreSeason(const Json& data) {
    const Json& season = Member(data, "season");
    if (!season.is_object()) return;
    DataMgr& store = DataMgr::Instance();
    store.week_reward = GetStringAsList(season, "week_reward");
    store.free_reward = GetStringAsList(season, "free_reward");
    store.pay_reward = GetStringAsList(season, "pay_reward");
}

void FinishDailyClaim(const Json& data, std::optional<ItemVO> origin, const APIMgr::Done& onFinished) {
    // Comes first because it throws on an unreadable reward; the daily amount is then left
    // unchanged.
    APIMgr::Instance().OnTaskReward(Member(data, "reward"), std::move(origin));
    DataMgr& store = DataMgr::Instance();
    if (const Json& amount = Member(data, "dailyAmount"); !amount.is_null()) store.ParseDailyAmount(TextForm(amount));
    store.AnnounceBox();
    Notify(onFinished);
}

/// Marks the task as claimed while its claim is on the way, and answers the callback that undoes that on a refusal.
APIMgr::Done ClaimAhead(const TaskWeeklyVOPtr& task, APIMgr::Done onFinished) {
    // With no task to mark there is nothing to undo, so the plain callback is enough.
    if (!task) return onFinished;
    // The capture is evaluated when the lambda is made, not when it runs. The task is therefore
    // marked as claimed before the request is sent, and `former` holds the status to go back to.
    return [task, former = std::exchange(task->status, TaskStatus::kClaimed), onFinished] {
        task->status = former;
        Notify(onFinished);
    };
}

void FinishAndAnnounce(const APIMgr::Done& onFinished) {
    Notify(onFinished);
    DataMgr::Instance().AnnounceBox();
}

}  // namespace

void APIMgr::FinishTask(const std::string& task_id, Callback<HomeBoxInfoVOPtr> finished) {
    const auto succeeded = [this, task_id, finished](const Json& data) {
        // The records are mapped before the reward is credited, so that an unreadable one stops
        // the handler while nothing has changed.
        const ApiResponseData records{.user = CastAsOrNull<UserInfoVO>(data, "user"),
                                      .battle = CastAsOrNull<HomeBattleVO>(data, "battle")};
        const std::string result = TextForm(Member(data, "result"));
        if (!result.empty()) {
            const auto* row = ConfigMgr::Instance().Get<MainLineTask>(task_id);
            // The result is a single reward text, so it is wrapped in an array to fit the list
            // that `OnTaskReward` expects.
            OnTaskReward(Json::array({result}), row ? std::optional(OriginOf(row->reward)) : std::nullopt);
        }
        // Stored after the reward was credited, because the server's account includes it already.
        DataMgr::Instance().StoreUserAndBattle(records);
        // After a success the callback gets a box even when the result was empty; null is kept for
        // a failure.
        Notify(finished, std::make_shared<HomeBoxInfoVO>(result));
        DataMgr::AnnounceChange();
    };
    PostGame("finishTask", {{"task_id", task_id}}, succeeded, [finished] { Notify(finished, nullptr); });
}

void APIMgr::getAllTask(Done onFinished) {
    const auto succeeded = [onFinished](const Json& data) {
        // Tasks, stamp and user are all mapped before the first store, so a malformed reply cannot
        // mix new tasks with an old stamp.
        auto tasks = ReadTasks(data);
        const auto stamp = CastAs<std::int64_t>(data, "t");
        const auto user = CastAsOrNull<UserInfoVO>(data, "user");
        DataMgr& store = DataMgr::Instance();
        store.weeklyTasks = std::move(tasks);
        store.weeklyStamp = stamp;
        StoreSeason(data);
        store.SetUserInfo(user);
        Notify(onFinished);
        DataMgr::AnnounceChange();
    };
    PostGame("getAllTask", {}, succeeded, onFinished);
}

void APIMgr::finishDailyTask(const std::string& pos, Done onFinished) {
    const auto succeeded = [pos, onFinished](const Json& data) {
        // The inner call runs first: it puts the reply's task in the slot and answers the former
        // one, whose config row tells the origin of this reward.
        FinishDailyClaim(data, OriginOf(StoreDailyTask(data, pos)), onFinished);
    };
    const auto task = FindBy(DataMgr::Instance().weeklyTasks, &TaskWeeklyVO::task_pos, pos);
    PostGame("finishDailyTask", {{"pos", pos}}, succeeded, ClaimAhead(task, onFinished));
}

void APIMgr::getDailyAmountReward(const std::string& amount, Done onFinished) {
    const auto succeeded = [amount, onFinished](const Json& data) {
        // The amounts are compared as text, so "20" matches a row with the value 20. Without a
        // match the reward is still credited, but with no origin.
        const auto* row = ConfigMgr::Instance().Find<Challenge>(
            [&](const Challenge& challenge) { return std::to_string(challenge.TaskValue) == amount; });
        FinishDailyClaim(data, row ? std::optional(OriginOf(row->reward)) : std::nullopt, onFinished);
    };
    PostGame("getDailyAmountReward", {{"amount", amount}}, succeeded, onFinished);
}

void APIMgr::changeDailyTask(const std::string& pos, Done onFinished) {
    const auto succeeded = [pos, onFinished](const Json& data) {
        StoreDailyTask(data, pos);
        // No user record is read from this reply, so the price of the swap is taken off the local
        // gold.
        if (const UserInfoVOPtr& user = DataMgr::Instance().userInfo()) user->money -= TaskWeeklyVO::kSwapGold;
        FinishAndAnnounce(onFinished);
    };
    PostGame("changeDailyTask", {{"pos", pos}}, succeeded, onFinished);
}

void APIMgr::finishWeeklyTask(const std::string& week, const std::string& day, Done onFinished) {
    // Week and day are matched together, because the day alone is shared by tasks of different
    // weeks. The lookup is kept as a function since it runs twice: once to mark the task ahead,
    // and again on the reply, when `getAllTask` may have replaced the list.
    const auto findTask = [week, day] {
        const auto weekAndDay = [](const TaskWeeklyVOPtr& task) {
            return std::pair(task->WeeklyWeek(), task->WeeklyDay());
        };
        return FindBy(DataMgr::Instance().weeklyTasks, weekAndDay, std::pair(week, day));
    };
    const auto succeeded = [this, findTask, onFinished](const Json& data) {
        const auto task = findTask();
        // Sets the status again, because the task found now may be a newer object than the one
        // marked before the request.
        if (task) task->status = TaskStatus::kClaimed;
        OnTaskReward(Member(data, "reward"), OriginOf(task));
        FinishAndAnnounce(onFinished);
    };
    PostGame("finishWeeklyTask", {{"week", week}, {"day", day}}, succeeded, ClaimAhead(findTask(), onFinished));
}

void APIMgr::getChapterReward(const std::string& week, Done onFinished) {
    const auto succeeded = [onFinished](const Json& data) {
        DataMgr& store = DataMgr::Instance();
        // The gems are a fixed amount added locally; the reply is read for the list of claimed
        // weeks alone.
        if (store.userInfo()) store.userInfo()->diamond += TaskTypeVO::kChapterGems;
        store.week_reward = GetStringAsList(data, "week_reward");
        FinishAndAnnounce(onFinished);
    };
    PostGame("getChapterReward", {{"week", week}}, succeeded, onFinished);
}

void APIMgr::getPassReward(int level, int pay, Done onFinished) {
    const auto succeeded = [this, level, pay, onFinished](const Json& data) {
        StoreSeason(data);
        const ConfigMgr& tables = ConfigMgr::Instance();
        // The row decides nothing but the chest's origin, from the paid or the free reward text.
        // What is credited comes from the reply.
        const auto* row = tables.Get<TaskPassed>(std::to_string(level));
        // The last row stands for every level past the table.
        if (const auto rows = tables.GetAll<TaskPassed>(); !row && !rows.empty()) row = rows.back();
        OnTaskReward(Member(data, "reward"),
                     row ? std::optional(OriginOf(pay != 0 ? row->PayReward : row->FreeReward)) : std::nullopt);
        FinishAndAnnounce(onFinished);
    };
    PostGame("getPassReward", {{"level", level}, {"pay", pay}}, succeeded, onFinished);
}

}  // namespace Yoln
