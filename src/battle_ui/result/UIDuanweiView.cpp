/*
 * Shows how a match changed the player's crowns and tier. Entering clears what an earlier showing
 * left, works out the TierChange from the context's user, and then starts two independent runs:
 * tweens for the crown bar or counter, and the ShowBadges routine for the badge. Badges load
 * through callbacks that fill duanWeiObj and _nextBadge, while the routine waits on a shared flag
 * for each load. The tier's name changes inside the badge animation, so the texts and the splash
 * keep pace with it. Leaving through the button opens the battle-finished screen.
 */
#include "battle_ui/result/UIDuanweiView.h"

#include <fmt/format.h>

#include "battle_ui/result/UIBattleFinishedView.h"
#include "battle_ui/result/UIBattleResultContext.h"
#include "core/config/records/DuanWei.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/DuanweiAnim.h"

namespace Yoln {
namespace {

// Length of one part of the crown run, so a run that crosses a tier border takes two of these.
constexpr float kRunSeconds = 1;
/// How long the old badge stands before a new one replaces it.
constexpr double kOldBadgeSeconds = 1;
// Lifetime of one splash copy, counted from its appearance and not from the delayEffect wait
// before it.
constexpr double kSplashSeconds = 2;
const Vec2 kBadgePosition{0, 240};

}  // namespace

void UIDuanweiView::Describe(Fields<UIDuanweiView>& fields) {
    fields.Inherit<BaseView>()
        .Add("title", &UIDuanweiView::title)
        .Add("levelName", &UIDuanweiView::levelName)
        .Add("dwlevel", &UIDuanweiView::dwlevel)
        .Add("slider", &UIDuanweiView::slider)
        .Add("count", &UIDuanweiView::count)
        .Add("countDm", &UIDuanweiView::countDm)
        .Add("maxCrown", &UIDuanweiView::maxCrown)
        .Add("lbCrown", &UIDuanweiView::lbCrown)
        .Add("lbCrownEx", &UIDuanweiView::lbCrownEx)
        .Add("btnNext", &UIDuanweiView::btnNext)
        .Add("splashEffect", &UIDuanweiView::splashEffect)
        .Add("delayEffect", &UIDuanweiView::delayEffect);
}

void UIDuanweiView::OnCreate() {
    btnNext->SetOnClick([this] { Next(); });
}

void UIDuanweiView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // Tweens and badges of an earlier showing go first; a tween left running would keep writing to
    // the slider and labels that are set up below. The exchange empties both slots before the
    // badges are destroyed.
    levelUpEffect = false;
    Tweens::Kill(*this);
    for (const auto& badge : {std::exchange(duanWeiObj, {}), std::exchange(_nextBadge, {})}) {
        if (badge) badge->DestroySelf();
    }

    const UserVo& user = *ContextAs<UIDuanweiContext>().user;
    lbCrown->SetText(std::to_string(user.Crown));
    lbCrownEx->Owner().SetActive(user.InTeam);
    lbCrownEx->SetText(fmt::format("+{}", kTeamCrowns));

    const auto change = TierChange::Of(user);
    // Without a tier the crown labels are already set, but no bar run or badge starts.
    if (!change) return Log::Warning("There is no rank tier for {} crowns", user.CurrentCrown);
    NameTier(*change->before);
    RunCrowns(*change, user.Crown);
    RestartRoutine(ShowBadges(*change), "ShowBadges");
}

void UIDuanweiView::Next() {
    // The context is copied, and the ranking looked up, before CloseSelf, so neither depends on
    // what closing does to this view's context.
    const UIDuanweiContext shown = ContextAs<UIDuanweiContext>();
    const auto ranking = shown.GetParent<UIBattleResultContext>(UiType::UIBattleResultView);
    CloseSelf();
    ContextMgr::Instance().Open<UIBattleFinishedContext>(*shown.user,
                                                         ranking ? ranking->IsBattleFinished : shown.battleFinished);
}

// Picks the run by whether each end of the change is the top tier. Between two top-tier totals the
// counter alone moves; otherwise the parts of the sequence follow one another, with a callback
// swapping bar and counter at the border.
void UIDuanweiView::RunCrowns(const TierChange& change, int gained) {
    const bool fromTop = change.before->IsTopLevel();
    const bool toTop = change.after->IsTopLevel();
    UseCounter(fromTop);
    if (fromTop && toTop) {
        RunCounter(change.start, change.end);
        return;
    }

    // Progress inside the old tier: a start of 250 with a width of 100 gives 50. The test for zero
    // avoids a division by zero in the remainder.
    const int first = change.width == 0 ? change.start : change.start % change.width;
    const int progress = change.end - change.base;
    slider->SetRange(0, change.width);
    SetBar(first);
    countDm->SetText(fmt::format("/{}", change.width));

    const Sequence run(*this);
    if (toTop) {
        // The target here is a crown total and not progress within a tier, so the count label is
        // left at its first value while the bar fills.
        run.Append(RunBar(first, change.top, false)).AppendCallback([this] { UseCounter(true); });
        run.Append(RunCounter(change.top, change.end));
    } else if (fromTop) {
        run.Append(RunCounter(change.start, change.top)).AppendCallback([this] { UseCounter(false); });
        run.Append(RunBar(change.width, progress));
    } else if (change.IsRise()) {
        // With a width of 100, a start of 250, a base of 300 and an end of 320, the bar runs from
        // 50 to 100 and then from 0 to 20.
        run.Append(RunBar(first, change.width)).Append(RunBar(0, progress));
    } else if (change.IsFall()) {
        run.Append(RunBar(first, 0)).Append(RunBar(change.width, progress));
    } else {
        // Within one tier the start is found backwards from the gain: progress 40 after gaining 15
        // runs from 25 to 40. The clamp keeps it on the bar, so progress 5 after gaining 15 starts
        // at 0 and not at -10.
        run.Append(RunBar(std::clamp(progress - gained, 0, change.width), progress));
    }
}

Tween UIDuanweiView::RunBar(int from, int to, bool counted) {
    return Tweens::Value(*this, from, to, kRunSeconds, [this, counted](float value) { SetBar(value, counted); });
}

Tween UIDuanweiView::RunCounter(int from, int to) {
    return Tweens::Value(*this, from, to, kRunSeconds, [this](float value) {
        maxCrown->SetText(fmt::format("{}", fmt::group_digits(std::lround(value))));
    });
}

void UIDuanweiView::SetBar(float value, bool counted) {
    slider->SetValue(std::round(value));
    // The label repeats the value the slider holds, not the argument, so text and bar agree.
    if (counted) count->SetText(std::to_string(std::lround(slider->Value())));
}

void UIDuanweiView::UseCounter(bool counter) {
    slider->Owner().SetActive(!counter);
    maxCrown->Owner().SetActive(counter);
}

// Takes the change by value because the routine goes on after Enter's own copy is gone. A load
// that fails leaves its slot empty but still ends the wait, hence the null checks on both badges.
Routine UIDuanweiView::ShowBadges(TierChange change) {
    levelUpEffect = change.IconChanged() || change.LevelChanged();
    const auto oldArrived = MakeBadge(*change.before, duanWeiObj, true);
    while (!*oldArrived) co_await NextFrame();
    UIUtils::SetShadowText(*title, "段位");

    if (change.IconChanged()) {
        if (duanWeiObj) duanWeiObj->SetDuanweiNoPlay();
        // The new badge loads hidden while the old one stands, so the load adds to the wait only
        // when it takes longer than that second.
        const auto newArrived = MakeBadge(*change.after, _nextBadge, false);
        co_await Seconds(kOldBadgeSeconds);
        while (!*newArrived) co_await NextFrame();
        if (!_nextBadge) {
            NameTier(*change.after);
        } else if (const Ref<DuanweiAnim> old = std::exchange(duanWeiObj, _nextBadge)) {
            if (splashEffect) splashEffect->SetActive(false);
            // The new badge already sits in duanWeiObj here. It starts when the old one's upgrade
            // animation ends, and the old one is destroyed after that. The handler is set before
            // the animation starts so that its end is not missed.
            old->onFinished = Bind([this, old, tier = change.after] {
                if (duanWeiObj) PlayBadge(*duanWeiObj, *tier);
                old->DestroySelf();
            });
            old->PlayUpGrade();
        } else {
            PlayBadge(*duanWeiObj, *change.after);
        }
    } else if (change.LevelChanged()) {
        if (duanWeiObj) {
            PlayBadge(*duanWeiObj, *change.after);
        } else {
            NameTier(*change.after);
        }
    } else if (duanWeiObj) {
        duanWeiObj->SetDuanweiNoPlay();
    }
    // Reached once the badge animation has been started, not when it has ended.
    UIUtils::SetShadowText(*title, change.Title());
    PlayOwnTween();
}

// The slot is captured by reference and written when the load ends, so it must be a member of the
// view and not a local variable. The flag is shared with the waiting routine and is raised before
// the null check; otherwise a failed load would keep that routine waiting for ever.
std::shared_ptr<bool> UIDuanweiView::MakeBadge(const DuanWei& tier, Ref<DuanweiAnim>& slot, bool shown) {
    auto arrived = std::make_shared<bool>(false);
    UIUtils::CreateDwuanAnim(tier, Owner(), Bind([&slot, shown, arrived](DuanweiAnim* badge) {
                                 *arrived = true;
                                 if (!badge) return;
                                 badge->Owner().SetAnchoredPosition(kBadgePosition);
                                 badge->Owner().SetActive(shown);
                                 slot = *badge;
                             }));
    return arrived;
}

void UIDuanweiView::PlayBadge(DuanweiAnim& badge, const DuanWei& tier) {
    if (splashEffect) splashEffect->SetActive(false);
    badge.Owner().SetActive(true);
    // Name and level change at the badge's splash, so the old tier stays readable until then. The
    // tier is held by reference and must outlive the animation.
    badge.OnSplash = Bind([this, &tier](DuanweiAnim& splashing) {
        if (const auto label = splashing.Owner().Find<Text>("L3/Level")) label->SetText(tier.level);
        NameTier(tier);
        if (splashEffect && levelUpEffect) CallLater(delayEffect, [this] { Splash(); });
    });
    badge.onFinished = Bind([this] { PlayOwnTween(); });
    badge.Play();
}

void UIDuanweiView::NameTier(const DuanWei& tier) {
    levelName->SetText(tier.Name());
    dwlevel->SetText(tier.level);
}

void UIDuanweiView::Splash() {
    const Ref<Node> splash = Instantiate(*splashEffect, Owner());
    splash->SetActive(true);
    CallLater(kSplashSeconds, [splash] { Destroy(splash); });
}

void UIDuanweiView::PlayOwnTween() {
    Owner().Get<TweenPlayer>().Play();
}

}  // namespace Yoln
