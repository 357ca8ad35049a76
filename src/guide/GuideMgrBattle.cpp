/*
 * Runs the steps of the scripted battle. ShowFirstTips() waits for the actors; after that, taps,
 * purchases and server replies lead from one tip to the next, through the purple card and the
 * store's refresh to the gold card. Frames that point at the match compete with tips for taps, so
 * the gold card's tip can be parked in _afterFrames until they are done. StopBattleSteps() must
 * run when the match goes away, or a waiting step could still act.
 */
#include <algorithm>
#include <array>

#include "battle/BattleSimulator.h"
#include "battle/PendingReplies.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/HeroComponent.h"
#include "core/config/records/Card.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"
#include "home/page/UIHomeBattleView.h"
#include "net/api/APIMgr.h"

namespace Yoln {
namespace {

constexpr std::string_view kDelayStart = "DelayStart";
constexpr std::string_view kCountDown = "CountDownCoroutine";

constexpr std::size_t kActors = 2;
/// What the frames of the first fight point at, one after another; each waits for its tap.
constexpr std::array<std::string_view, 2> kFramesOfTheFight{"StatusBar", "GenreOnTop"};
constexpr int kRefreshSeconds = 5;
constexpr int kCountDownSoundAt = 3;
/// In any other turn a purple purchase repeats its step, which is how the second one starts the first fight.
constexpr int kOnePurpleCardTurn = 20;
/// Counts as the gold card whatever its quality.
constexpr std::string_view kGoldCard = "c43";
/// How long a command of the script is waited for before a tap sends it again. A double tap comes well within it, so
/// that its second tap does not ask again.
constexpr double kAskAgainSeconds = 2;

bool BothActorsAreReady() {
    const HeroActors& heroes = BattleSimulator::Instance().Heroes();
    // The count is checked first because all_of is true for an empty list, as it would be before
    // the actors exist.
    return heroes.size() == kActors && std::ranges::all_of(heroes, [](const Ref<HeroComponent>& hero) {
               return hero && hero->animator && hero->animator->MainAnimator();
           });
}

}  // namespace

void GuideMgr::PlayGuideLoading(Action loadingFinished) {
    if (_uiHomeBattleView) return _uiHomeBattleView->PlayGuideLoading(std::move(loadingFinished));
    if (loadingFinished) loadingFinished();
}

void GuideMgr::ShowFirstTips() {
    Listen(EventConst::Guide_LookAtMe, Owner(), [this](const std::string& what) { OnLookAtMe(what); });
    RestartRoutine(DelayStart(), kDelayStart);
}

void GuideMgr::OnLookAtMe(const std::string& what) {
    _framePointing = std::ranges::find(kFramesOfTheFight, what) != kFramesOfTheFight.end();
    // Emptied before the call, so the step runs once and may itself park another. "StatusBar"
    // holds a step back; a name outside the list, such as "ThisIsYourHero", releases it.
    if (!_framePointing && _afterFrames) std::exchange(_afterFrames, {})();
}

Routine GuideMgr::DelayStart() {
    co_await Seconds(1);
    while (!BothActorsAreReady()) co_await EndOfFrame();
    ShowTip("guide_tip_7", "guide_tip_6", std::bind_front(&GuideMgr::ShowMoneyTip, this));
    Dispatch(EventConst::Guide_LookAtMe, "ThisIsYourHero");
    BattleSimulator::Instance().ThisIsYourHero();
}

void GuideMgr::ShowMoneyTip() {
    Dispatch(EventConst::Guide_Money);
}

void GuideMgr::ShowYysxCardTip() {
    BattleSimulator::Instance().GuideOfferPurpleCard("guide_tip_2");
}

void GuideMgr::ShowThjlCardTip() {
    const auto show = [this] {
        ShowTip("guide_tip_thjl", "guide_tip_5",
                [this] { AskScript(&APIMgr::GuideCanRefreshGoldCard, [this] { RefreshStore(); }); });
    };
    // One step can wait at a time: parking another replaces it.
    if (!_framePointing) return show();
    _afterFrames = show;
}

void GuideMgr::BuyACard(const CardBase& card) {
    const int quality = card.Conf->Quality;
    if (!_boughtAPurpleCard && quality == Card::QUALITY_PURPLE) {
        _boughtAPurpleCard = BattleSimulator::Instance().Turn() == kOnePurpleCardTurn;
        Dispatch(EventConst::Guide_FingerACard, kNoSlot);
        // Reset before the tip appears, so that a tap must wait for this purchase's reply and not
        // pass on an earlier one's.
        _purchaseAnswered = false;
        ShowTip("guide_tip_3", [this] {
            // A tap before the reply does nothing; a later one moves on, and FinishedBuyACard()
            // closes the tip.
            if (_purchaseAnswered) FinishedBuyACard();
        });
    } else if (!_boughtAGoldCard && (card.ConfId == kGoldCard || quality == Card::QUALITY_GOLD)) {
        StopRoutine(kCountDown);
        _boughtAGoldCard = true;
        Dispatch(EventConst::Guide_FingerACard, kNoSlot);
        FinishedBuyACard();
    }
}

void GuideMgr::AskScript(ScriptCommand command, Action replied) {
    PendingReplies& replies = Owner().GetOrAdd<PendingReplies>();
    if (replies.IsWaiting()) {
        // For a command sent at second 10, a tap at 11 is dropped; one at 12 forgets the old reply
        // and sends the command again.
        if (Time::Now() - _scriptAskedAt < kAskAgainSeconds) return;
        replies.ForgetAll();
    }
    _scriptAskedAt = Time::Now();
    (APIMgr::Instance().*command)(replies.Await(std::move(replied)));
}

void GuideMgr::FinishedBuyACard(Action finished) {
    CloseTip();
    APIMgr::Instance().GuideStartATurn(std::move(finished));
}

void GuideMgr::RefreshStore() {
    BattleSimulator::Instance().RefreshStore();
    Dispatch(EventConst::Guide_FingerRefreshButton, true);
    // Restarting under the same name keeps a second refresh from running two countdowns at once.
    RestartRoutine(CountDownCoroutine(), kCountDown);
}

Routine GuideMgr::CountDownCoroutine() {
    // Zero is included, so listeners get six updates, 5 down to 0, and the sound plays two seconds
    // after the start.
    for (int seconds = kRefreshSeconds; seconds >= 0; --seconds) {
        Dispatch(EventConst::UpdateCountDown, seconds);
        if (seconds == kCountDownSoundAt) SoundManager::Instance().PlaySound("战斗3秒倒计时");
        co_await Seconds(1);
    }
}

bool GuideMgr::IsFirstShowStatusBarInBattle() {
    // IsGuide is tested first, so asking outside the scripted battle does not use up the one true
    // answer.
    return IsGuide && !std::exchange(_showedStatusBarInBattle, true);
}

bool GuideMgr::IsScriptedBattleOver() const {
    return IsGuide && BattleSimulator::Instance().Turn() == kScriptedLastTurn;
}

void GuideMgr::StopBattleSteps() {
    IsGuide = false;
    _framePointing = false;
    _afterFrames = {};
    // The routine may still be polling for actors that will not come, and would show its tip if
    // two appeared in a later battle.
    StopRoutine(kDelayStart);
    StopRoutine(kCountDown);
}

}  // namespace Yoln
