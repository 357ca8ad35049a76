/*
 * Counts what the player can claim or upgrade and puts the numbers on the badges with the matching
 * ids. Requests gather in the set refreshIds, so repeats merge until their check runs. UpdateTask
 * works through them in the order of kCategories, waiting a frame before each, and every check
 * ends in UpdateRedPoint, which looks up the badge in redNodes. While the template lists no nodes,
 * requests are stored but no routine starts.
 */
#include "home/badges/UpdateableRedPoint.h"

#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/Challenge.h"
#include "core/config/records/MainLineTask.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/util/TimeHelper.h"
#include "engine/host/Settings.h"
#include "engine/ui/Text.h"
#include "home/badges/RedPointNode.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

namespace {

constexpr int kHighestHeroLevel = 4;
constexpr int kHighestCardLevel = 6;
constexpr int kGemsPerSeasonLevel = 1000;

// Claimed rewards are kept as decimal text, so reward 20 is claimed once the list holds "20".
bool IsClaimed(const TaskTypeVO& summary, int reward) {
    return std::ranges::count(summary.received, std::to_string(reward)) > 0;
}

}  // namespace

const std::array<UpdateableRedPoint::Category, 7> UpdateableRedPoint::kCategories{{
    {"hero", &UpdateableRedPoint::CheckHeroUpgradeable},
    {"card", &UpdateableRedPoint::CheckCardUpgradeable},
    {"task", &UpdateableRedPoint::CheckMainLineTask},
    {"daily", &UpdateableRedPoint::CheckDailyTask},
    {"season", &UpdateableRedPoint::CheckSeasonPassedTask},
    {"mail", &UpdateableRedPoint::CheckMailsTask},
    {"wechat", &UpdateableRedPoint::CheckSocialTask},
}};

void UpdateableRedPoint::Describe(Fields<UpdateableRedPoint>& fields) {
    fields.Add("nodes", &UpdateableRedPoint::nodes);
}

void UpdateableRedPoint::OnStart() {
    if (nodes.empty()) return;
    for (const Ref<Node>& node : nodes) {
        // Switched off before it is listed, so the badge stays hidden until UpdateRedPoint finds a
        // count above 0.
        node->SetActive(false);
        Register(node->GetOrAdd<RedPointNode>());
    }
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] { RefreshTask(refreshALL); });
    CheckDayChanged();
}

void UpdateableRedPoint::OnDestroy() {
    UnlistenAll(*this);
}

void UpdateableRedPoint::Register(RedPointNode& node) {
    node.CompleteDefaults();
    // The entry is swapped before the old badge is destroyed. Its OnDestroy calls UnRegister,
    // which then finds another node under the id and leaves it in place. Registering the same node
    // twice destroys nothing.
    const Ref<RedPointNode> earlier = std::exchange(redNodes[node.ID], node);
    if (earlier && earlier.Get() != &node) Destroy(earlier->Owner());
    RefreshTask(node.ID);
}

void UpdateableRedPoint::UnRegister(const RedPointNode& node) {
    if (Has(node)) redNodes.erase(node.ID);
}

bool UpdateableRedPoint::Has(const RedPointNode& node) const {
    const auto entry = redNodes.find(node.ID);
    return entry != redNodes.end() && entry->second.Get() == &node;
}

void UpdateableRedPoint::RefreshTask(std::string_view id) {
    // One check serves both ids, so the second is mapped to the category of the first.
    if (id == "wechat1") id = "wechat";
    for (const Category& category : kCategories) {
        // Stores the table's own view, which points to a literal, and not the caller's id, whose
        // text may be gone by the time the routine reads it.
        if (id == refreshALL || id == category.id) refreshIds.insert(category.id);
    }
    // A running routine needs no restart: it loops until the set is empty and so picks up ids
    // added meanwhile.
    if (!nodes.empty() && !IsRoutineRunning("UpdateTask")) StartRoutine(UpdateTask(), "UpdateTask");
}

Routine UpdateableRedPoint::UpdateTask() {
    while (!refreshIds.empty()) {
        for (const Category& category : kCategories) {
            if (!refreshIds.contains(category.id)) continue;
            co_await NextFrame();
            // Erased before the check, so that a request made during the check stays in the set
            // for another round.
            refreshIds.erase(category.id);
            (this->*category.check)();
        }
    }
}

void UpdateableRedPoint::UpdateRedPoint(std::string_view id, std::int64_t num, const MainLineTaskVO* step) {
    const auto entry = redNodes.find(id);
    // A count for an id without a live badge is dropped; Register asks for a fresh one when a
    // badge appears.
    if (entry == redNodes.end() || !entry->second) return;
    RedPointNode& badge = *entry->second;
    // Must come before OnUpdateParam, where MainLineTaskButton reads the root's state to tell
    // whether a reward is waiting.
    badge.root->SetActive(num > 0);
    if (badge.lbNum) badge.lbNum->SetText(std::to_string(num));
    badge.OnUpdateParam(step);
}

void UpdateableRedPoint::CheckDayChanged() {
    Owner().GetOrAdd<UICountDown>().StartCountDown(TimeHelper::GetNextDayUnixTimeSeconds(), &OnTimeStampDayChanged);
}

void UpdateableRedPoint::OnTimeStampDayChanged() {
    APIMgr::Instance().getAllTask();
}

void UpdateableRedPoint::CheckHeroUpgradeable() {
    const auto upgradeable = [](const HomeHeroVOPtr& hero) {
        // Levels 1 to 3 qualify, and the cost is looked up by the level aimed at: a level 2 hero
        // asks for level 3.
        return hero->level >= 1 && hero->level < kHighestHeroLevel &&
               hero->fragment >= LevelUpUtils::GetUpgradeHeroStarCostFragment(hero->level + 1);
    };
    UpdateRedPoint("hero", std::ranges::count_if(DataMgr::Instance().GetUserHeroPack(), upgradeable));
}

void UpdateableRedPoint::CheckCardUpgradeable() {
    const auto upgradeable = [](const HomeSkillVOPtr& card) {
        // Levels 1 to 5 qualify; this lookup takes the present level, not the next one.
        return card->level >= 1 && card->level < kHighestCardLevel &&
               card->fragment >= LevelUpUtils::GetUpgradeCardStarCostFragment(card->level);
    };
    UpdateRedPoint("card", std::ranges::count_if(DataMgr::Instance().GetUserCardsUnlocked(), upgradeable));
}

void UpdateableRedPoint::CheckMainLineTask() {
    int claimable = 0;
    MainLineTaskVOPtr reached;
    for (const MainLineTaskVOPtr& step : DataMgr::Instance().GetMainLineTasks()) {
        if (!step->canReceive) continue;
        // Set even when the reward is taken or there is none, so the button gets the last reached
        // step in list order.
        reached = step;
        claimable += !step->received && !step->conf->reward.empty();
        if (step->conf->IsItemBountyFunction()) DataMgr::Instance().SetIsItemBountyUnlock(true);
    }
    UpdateRedPoint("task", claimable, reached.get());
}

void UpdateableRedPoint::CheckDailyTask() {
    using enum TaskWeekly::TaskType;
    const auto& account = DataMgr::Instance();
    if (account.weeklyTasks.empty()) return UpdateRedPoint("daily", 0);

    auto claimable = std::ranges::count_if(account.weeklyTasks, &TaskWeeklyVO::canReceive);
    const TaskTypeVO daily = account.GetTaskTypes(Daily);
    for (const Challenge* milestone : ConfigMgr::Instance().GetAll<Challenge>()) {
        // With 50 finished, milestones at 20, 40 and 60, and 20 already claimed, this adds 1 in
        // all.
        claimable += milestone->TaskValue <= daily.finished && !IsClaimed(daily, milestone->TaskValue);
    }
    for (const auto week : {Daily1SC, Daily2SC, Daily3SC, Daily4SC}) {
        const TaskTypeVO chapter = account.GetTaskTypes(week);
        // A chapter's reward is recorded under the number of its enum value, not under a progress
        // value as the milestones are.
        claimable += chapter.finished >= chapter.maxProgress() && !IsClaimed(chapter, static_cast<int>(week));
    }
    UpdateRedPoint("daily", claimable);
}

void UpdateableRedPoint::CheckSeasonPassedTask() {
    const std::vector<TaskPassedVO> rows = DataMgr::Instance().GetTaskPassedDatas();
    // Whole levels only: 12500 gives level 12.
    const std::int64_t level = DataMgr::Instance().userInfo()->diamond / kGemsPerSeasonLevel;
    std::int64_t claimable = 0;
    // Taken by reference, because the last row is recognised by its address. A row can add to the
    // count twice, through canReceive and through statusPay. If the last row has Level 30 and the
    // player is at 34, its canReceive part adds 4.
    for (const TaskPassedVO& row : rows) {
        // The last row stands for every level beyond the table.
        if (row.canReceive()) claimable += &row == &rows.back() && level >= row.Level ? level - row.Level : 1;
        claimable += row.statusPay == TaskStatus::kClaimable;
    }
    UpdateRedPoint("season", claimable);
}

void UpdateableRedPoint::CheckMailsTask() {
    UpdateRedPoint("mail", std::ranges::count(DataMgr::Instance().mails(), MailVO::kUnread, &MailVO::status));
}

void UpdateableRedPoint::CheckSocialTask() {
    // With nothing stored the count is 1, so both badges show until the setting becomes 0.
    for (const char* id : {"wechat", "wechat1"}) UpdateRedPoint(id, Settings::GetInt("wechat_new", 1));
}

}  // namespace Yoln
