#pragma once

#include "core/Prelude.h"
#include "net/account/TaskRecords.h"

namespace Yoln {

class ButtonObject;
class UICountDown;

/// The header of the daily tasks, with their milestones.
class ChallengeWeeklyView final : public Component {
public:
    using Claim = std::function<void(const std::string& amount)>;

    static void Describe(Fields<ChallengeWeeklyView>& fields);

    void Show(const TaskTypeVO& daily, Claim claim, std::function<void()> onPeriodEnd);

private:
    void ShowCount(int finished);
    /// Shows the milestone of that id; without one, the next that matters.
    void SetWeeklyProgress(std::optional<std::string> selectedId);
    void SetWeeklyRewardItemIcon(const std::string& rewardText);

    Ref<Slider> progress;
    Ref<Text> progressText;
    Ref<UICountDown> lbTimer;
    Ref<Node> rootDays;
    Ref<Node> daysSelect;
    Ref<Text> desc;
    Ref<Text> title;
    Ref<Node> buttonReward;
    Ref<Image> iconReward;
    Ref<Image> iconHero;
    Ref<Image> IconSkill;
    Ref<Text> countReward;

    TaskTypeVO _daily;
    Claim _claim;
};

/// The header of an open chapter.
class ChallengeChapterView final : public Component {
public:
    static void Describe(Fields<ChallengeChapterView>& fields);

    void Show(const TaskTypeVO& chapter, std::function<void()> claim);

private:
    Ref<Slider> progress;
    Ref<Node> receives;
    Ref<Node> buttonReceived;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Image> iconReward;
};

/// A task's card, or the sign of a locked slot or chapter. Each template sets the fields that its form uses.
class ItemWeeklyChallenge final : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<ItemWeeklyChallenge>& fields);

    void ShowDailyTask(const TaskWeeklyVO& task, Action claim, Action swap);
    void ShowChapterTask(const TaskWeeklyVO& task, Action claim);
    void ShowLockedSlot(const TaskWeeklyVO& task, Action onUnlock);
    /// `onUnlock` runs when the chapter opens while it is shown.
    void ShowLockedChapter(const TaskTypeVO& chapter, Action onUnlock);

private:
    void ShowProgress(const TaskWeeklyVO& task, Action claim);
    static void HeartBeatAnim(Text& text, bool claimable);

    Ref<ButtonObject> button;
    /// Its parent carries the progress bar.
    Ref<Text> buttonText;
    Ref<Image> bgImage;
    Ref<Text> textName;
    Ref<Image> imageGold;
    Ref<Text> textGold;
    Ref<Image> imageCach;
    Ref<Text> textCach;
    Ref<Text> difficult;
    Ref<Node> refresh;
};

}  // namespace Yoln
