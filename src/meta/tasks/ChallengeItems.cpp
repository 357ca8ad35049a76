/*
 * Draws the parts of the task pages: the header of the daily tasks, the header of a chapter, and
 * the card of a task or a locked place. The Show methods fill nodes from the records they are
 * given and hang the caller's callbacks on buttons and timers, so claiming and swapping happen
 * outside. ChallengeWeeklyView alone keeps its record and callback, because a tap on a milestone
 * redraws part of it later. Rows are reused, so actions, timers and animations are set anew
 * instead of being taken as fresh.
 */
#include "meta/tasks/ChallengeItems.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Challenge.h"
#include "core/util/TimeHelper.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/Widgets.h"
#include "meta/tasks/TaskWidgets.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

using namespace TaskWidgets;

namespace {

constexpr int kMilestoneStep = 5;
// Discs stand at multiples of the step, so there is one gap fewer than there are discs: a most of
// 20 would give discs at 5, 10, 15 and 20, and 3 gaps.
constexpr int kMilestoneGaps = TaskTypeVO::kMostDailyTasks / kMilestoneStep - 1;
constexpr std::int64_t kDailyPeriodSeconds = 604800;
constexpr Color kNotReached = Color::FromRgba(0x808080FF);
constexpr const char* kClaimText = "领 取";

bool IsClaimed(const TaskTypeVO& daily, const Challenge& milestone) {
    // The received list holds milestones by their task value written as text, not by row id. The
    // claim callback passes the same form.
    return std::ranges::count(daily.received, std::to_string(milestone.TaskValue)) > 0;
}

void ShowClaimButton(Node& button, bool earned, bool claimed, std::function<void()> claim) {
    // Grey and clickable are exact opposites: the button acts only between reaching the goal and
    // claiming it. Its first child must carry the text.
    SetGray(button.Get<Image>(), !earned || claimed);
    SetAction(button, earned && !claimed, std::move(claim));
    button.Child(0).Get<Text>().SetText(claimed ? "已领取" : kClaimText);
}

/// A recycled row may still be counting for what it showed before, and a past stamp would not replace that.
void RestartCountDown(UICountDown& timer, std::int64_t endStamp, std::function<void()> onFinished) {
    timer.IsRunning = false;
    timer.countdown->SetText("");
    timer.StartCountDown(endStamp, std::move(onFinished));
}

void ShowRewardCount(Image& icon, Text& count, const TaskWeeklyVO& task, std::size_t index) {
    // A task without config, or with too few rewards, hides the icon and empties the count, which
    // clears what a reused row showed before.
    const std::vector<ItemVO> rewards = task.conf() ? task.conf()->Rewards() : std::vector<ItemVO>();
    SetShown(index < rewards.size(), {Ref<Image>(icon)});
    count.SetText(index < rewards.size() ? std::to_string(rewards[index].Count) : "");
}

}  // namespace

void ChallengeWeeklyView::Describe(Fields<ChallengeWeeklyView>& fields) {
    fields.Add("progress", &ChallengeWeeklyView::progress)
        .Add("progressText", &ChallengeWeeklyView::progressText)
        .Add("lbTimer", &ChallengeWeeklyView::lbTimer)
        .Add("rootDays", &ChallengeWeeklyView::rootDays)
        .Add("daysSelect", &ChallengeWeeklyView::daysSelect)
        .Add("desc", &ChallengeWeeklyView::desc)
        .Add("title", &ChallengeWeeklyView::title)
        .Add("buttonReward", &ChallengeWeeklyView::buttonReward)
        .Add("iconReward", &ChallengeWeeklyView::iconReward)
        .Add("iconHero", &ChallengeWeeklyView::iconHero)
        .Add("IconSkill", &ChallengeWeeklyView::IconSkill)
        .Add("countReward", &ChallengeWeeklyView::countReward);
}

void ChallengeWeeklyView::Show(const TaskTypeVO& daily, Claim claim, std::function<void()> onPeriodEnd) {
    // The record must be stored before SetWeeklyProgress reads it. Both members are kept because
    // taps on the discs call that method again later.
    _daily = daily;
    _claim = std::move(claim);
    ShowCount(daily.finished);
    RestartCountDown(*lbTimer, daily.stampSecond + kDailyPeriodSeconds, std::move(onPeriodEnd));
    SetWeeklyProgress(std::nullopt);
}

void ChallengeWeeklyView::ShowCount(int finished) {
    // Half a task is added or taken beside a milestone, whose disc would hide the end of the bar.
    const int past = finished % kMilestoneStep;
    // With 6 done the bar stands at 6.5 and with 9 at 8.5, while 7, 8 and multiples of 5 stay
    // exact. The range starts at the first milestone, not at 0.
    const float nudge = past == 1 ? 0.5f : past == kMilestoneStep - 1 ? -0.5f : 0;
    progress->SetRange(kMilestoneStep, TaskTypeVO::kMostDailyTasks);
    progress->SetValue(static_cast<float>(finished) + nudge);
    progressText->SetText(std::to_string(finished));

    constexpr float kOutOfSight = -1000;
    Node& marker = *progressText->Owner().Parent();
    const float width = marker.Parent()->Size().x;
    float x = kOutOfSight;
    // Before the first milestone the marker sits just left of the track: width 600 and marker 40
    // give -640 / 2 = -320. Between milestones it takes the middle of its gap, whatever the exact
    // count: 12 lies in gap 12 / 5 - 1 = 1, and with 3 gaps x = -300 + 200 * 1.5 = 0. On a
    // milestone, or past the most tasks, it stays out of sight.
    if (finished < kMilestoneStep) {
        x = -(width + marker.Size().x) / 2;
    } else if (past != 0 && finished <= TaskTypeVO::kMostDailyTasks) {
        const int gap = finished / kMilestoneStep - 1;
        x = -width / 2 + width / kMilestoneGaps * (static_cast<float>(gap) + 0.5f);
    }
    marker.SetAnchoredPosition({x, marker.AnchoredPosition().y});
}

void ChallengeWeeklyView::SetWeeklyProgress(std::optional<std::string> selectedId) {
    constexpr Color kReached = Color::FromRgba(0x1FCF76FF);
    constexpr double kLayoutSeconds = 0.1;

    const ConfigMgr& tables = ConfigMgr::Instance();
    // Without an id, the search wants a milestone that is unclaimed or not yet passed. With 12
    // done and 5 and 10 claimed, 15 fits; with exactly 10 done, a claimed 10 still fits. When all
    // are claimed and passed, id "1" is used.
    if (!selectedId) {
        const auto* next = tables.Find<Challenge>(
            [&](const Challenge& row) { return !IsClaimed(_daily, row) || row.TaskValue >= _daily.finished; });
        selectedId = next ? next->id : "1";
    }
    GameObjectUtils::FillChildren(*rootDays, tables.GetAll<Challenge>(), [&](const Challenge* row, Node& disc) {
        disc.Child(0).Get<Text>().SetText(std::to_string(row->TaskValue));
        disc.Get<Image>().SetColor(_daily.finished < row->TaskValue ? kNotReached : kReached);
        disc.Get<ButtonObject>().SetOnClick([this, row] { SetWeeklyProgress(row->id); });
        // This return leaves the lambda, not the method, so only the selected disc goes on. The
        // mark is moved after a short delay, because the discs have just been filled and their
        // positions may not be laid out yet.
        if (row->id != selectedId) return;
        CallLater(kLayoutSeconds, disc.Get<Image>().Bind([this, &disc] { daysSelect->SetPosition(disc.Position()); }));
    });

    const auto* selected = tables.Get<Challenge>(*selectedId);
    SetShown(selected != nullptr, {daysSelect, desc, buttonReward});
    SetWeeklyRewardItemIcon(selected ? selected->reward : "");
    if (!selected) return;
    desc->SetText(fmt::format("累计完成{0}个任务可领取奖励", selected->TaskValue));
    ShowClaimButton(*buttonReward, _daily.finished >= selected->TaskValue, IsClaimed(_daily, *selected),
                    [this, selected] { _claim(std::to_string(selected->TaskValue)); });
}

void ChallengeWeeklyView::SetWeeklyRewardItemIcon(const std::string& rewardText) {
    const auto reward = FirstItem(HomeBoxInfoVO(rewardText));
    ShowReward({iconReward, iconHero, IconSkill}, reward);
    const ItemVO amount = reward ? ToItem(*reward) : ItemVO();
    if (amount.conf()) PlaceItemIcon(*iconReward, *amount.conf(), {0, 5}, {0, 25}, 1.1f);
    SetShown(amount.Count > 1, {countReward});
    countReward->SetText(std::to_string(amount.Count));
}

void ChallengeChapterView::Describe(Fields<ChallengeChapterView>& fields) {
    fields.Add("progress", &ChallengeChapterView::progress)
        .Add("receives", &ChallengeChapterView::receives)
        .Add("buttonReceived", &ChallengeChapterView::buttonReceived)
        .Add("title", &ChallengeChapterView::title)
        .Add("desc", &ChallengeChapterView::desc)
        .Add("iconReward", &ChallengeChapterView::iconReward);
}

void ChallengeChapterView::Show(const TaskTypeVO& chapter, std::function<void()> claim) {
    title->SetText(chapter.conf ? chapter.conf->TasktypeDes() : "");
    desc->SetText("完成本章节下任务可领取奖励");
    progress->SetRange(0, static_cast<float>(chapter.maxProgress()));
    progress->SetValue(static_cast<float>(chapter.finished));
    if (const auto reward = chapter.reward(); reward && reward->conf()) SetItemIcon(*iconReward, *reward->conf());
    GameObjectUtils::FillChildren(*receives, chapter.maxProgress(), [&](int index, Node& mark) {
        SetGray(mark.Get<Image>(), index >= chapter.finished);
        mark.Get<Image>().SetColor(index < chapter.finished ? Color::White() : kNotReached);
    });
    // Any entry in the received list means claimed, since a chapter has a single reward and needs
    // no lookup by value.
    ShowClaimButton(*buttonReceived, chapter.finished >= chapter.maxProgress(), !chapter.received.empty(),
                    std::move(claim));
}

void ItemWeeklyChallenge::Describe(Fields<ItemWeeklyChallenge>& fields) {
    fields.Add("button", &ItemWeeklyChallenge::button)
        .Add("buttonText", &ItemWeeklyChallenge::buttonText)
        .Add("bgImage", &ItemWeeklyChallenge::bgImage)
        .Add("textName", &ItemWeeklyChallenge::textName)
        .Add("imageGold", &ItemWeeklyChallenge::imageGold)
        .Add("textGold", &ItemWeeklyChallenge::textGold)
        .Add("imageCach", &ItemWeeklyChallenge::imageCach)
        .Add("textCach", &ItemWeeklyChallenge::textCach)
        .Add("difficult", &ItemWeeklyChallenge::difficult)
        .Add("refresh", &ItemWeeklyChallenge::refresh);
}

void ItemWeeklyChallenge::ShowDailyTask(const TaskWeeklyVO& task, Action claim, Action swap) {
    const TaskWeekly* conf = task.conf();
    difficult->SetText(conf ? conf->DifficultyName() : "");
    difficult->Owner().Parent()->SetActive(conf && conf->difficulty == static_cast<int>(TaskWeekly::Difficulty::Hard));
    ShowRewardCount(*imageGold, *textGold, task, 0);
    ShowRewardCount(*imageCach, *textCach, task, 1);
    // A task can be swapped only until it can be claimed. The visibility of the button and its
    // action follow the same test and must change together.
    refresh->SetActive(!task.canReceive());
    SetAction(*refresh, !task.canReceive(), std::move(swap));
    ShowProgress(task, std::move(claim));
}

void ItemWeeklyChallenge::ShowChapterTask(const TaskWeeklyVO& task, Action claim) {
    // The chapter form puts its first reward into the fields that the daily form uses for the
    // second.
    ShowRewardCount(*imageCach, *textCach, task, 0);
    ShowProgress(task, std::move(claim));
}

void ItemWeeklyChallenge::ShowLockedSlot(const TaskWeeklyVO& task, Action onUnlock) {
    auto& timer = textName->Owner().Get<UICountDown>();
    timer.format = "{0}后添加";
    RestartCountDown(timer, task.UnlockTimeStampSeconds(), std::move(onUnlock));
}

void ItemWeeklyChallenge::ShowLockedChapter(const TaskTypeVO& chapter, Action onUnlock) {
    textName->SetText(chapter.conf ? chapter.conf->TasktypeDes() : "");
    // It counts down, so that what it says stays true while the page is open.
    auto& timer = difficult->Owner().Get<UICountDown>();
    timer.format = "在{0}后解锁";
    // Here stampSecond is the moment of unlocking, while ChallengeWeeklyView takes it as the start
    // of a period.
    RestartCountDown(timer, chapter.stampSecond, std::move(onUnlock));
}

void ItemWeeklyChallenge::ShowProgress(const TaskWeeklyVO& task, Action claim) {
    const bool claimable = task.canReceive();
    const int target = task.conf() ? task.conf()->intValue : 0;
    textName->SetText(task.conf() ? task.conf()->Des() : "");
    UIUtils::SetUISprite(bgImage, claimable ? "row_gold" : "row");
    button->SetEnabled(claimable);
    SetAction(button->Owner(), claimable, std::move(claim));

    Node& label = buttonText->Owner();
    // The division is made only for a positive target, so a task without config, whose target is
    // 0, shows a full bar. The casts keep the fraction: 3 of 4 gives 0.75, where integers would
    // give 0.
    label.Parent()->Get<Slider>().SetValue(
        claimable || target <= 0 ? 1 : static_cast<float>(task.progress) / static_cast<float>(target));
    if (claimable) {
        UIExtensions::SetText(*buttonText, kClaimText, 34);
    } else {
        UIExtensions::SetNumber(*buttonText, fmt::format("{}/{}", task.progress, target), 40);
    }
    label.SetAnchoredPosition({label.AnchoredPosition().x, claimable ? 0 : -3});
    HeartBeatAnim(*buttonText, claimable);
}

void ItemWeeklyChallenge::HeartBeatAnim(Text& text, bool claimable) {
    Node& node = text.Owner();
    // A running animation is stopped and the scale reset first, or a reused row could stay
    // enlarged or keep beating after its task is no longer claimable.
    Tweens::Kill(node);
    node.SetLocalScale(1);
    text.SetColor(claimable ? Color::FromRgba(0xFFCA49FF) : Color::White());
    if (!claimable) return;
    // One pass lasts 0.2 + 0.2 + 0.5 = 0.9 seconds and plays backwards every second time, so the
    // rests of two passes meet and last one second.
    Sequence(node)
        .Append(Tweens::Scale(node, 1.15f, 0.2f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(node, 1, 0.2f))
        .AppendInterval(0.5f)
        .SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace Yoln
