#pragma once

#include "battle_ui/result/TierChange.h"
#include "engine/anim/Tween.h"
#include "net/records/UserVo.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class DuanweiAnim;

/// Its `parent` is the ranking's context.
struct UIDuanweiContext final : BaseContext {
    UIDuanweiContext(UserVoPtr userInfo, bool finished)
        : BaseContext(UiType::UIDuanweiView), user(std::move(userInfo)), battleFinished(finished) {}

    UserVoPtr user;
    /// Counts only when there is no ranking to ask.
    bool battleFinished;
};

/// Runs the crown bar and the tier badge from where the player stood before the match to where they stand now.
class UIDuanweiView final : public OneShotView {
public:
    static void Describe(Fields<UIDuanweiView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Next();

    void RunCrowns(const TierChange& change, int gained);
    Tween RunBar(int from, int to, bool counted = true);
    Tween RunCounter(int from, int to);
    void SetBar(float value, bool counted = true);
    /// The top tier has a plain counter in place of the bar.
    void UseCounter(bool counter);

    Routine ShowBadges(TierChange change);
    /// The slot is filled when the badge's template has loaded. Answers whether the load is over, badge or none.
    std::shared_ptr<bool> MakeBadge(const DuanWei& tier, Ref<DuanweiAnim>& slot, bool shown);
    void PlayBadge(DuanweiAnim& badge, const DuanWei& tier);
    void NameTier(const DuanWei& tier);
    void Splash();
    void PlayOwnTween();

    Ref<Text> title;
    Ref<Text> levelName;
    Ref<Text> dwlevel;
    Ref<Slider> slider;
    Ref<Text> count;
    Ref<Text> countDm;
    Ref<Text> maxCrown;
    Ref<Text> lbCrown;
    Ref<Text> lbCrownEx;
    Ref<ButtonObject> btnNext;
    Ref<Node> splashEffect;  // optional
    float delayEffect = 1;   // seconds
    bool levelUpEffect = false;
    Ref<DuanweiAnim> duanWeiObj;
    Ref<DuanweiAnim> _nextBadge;
};

}  // namespace Yoln
