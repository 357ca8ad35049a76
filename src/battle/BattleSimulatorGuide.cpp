/*
 * Leads a newcomer through the scripted battle. CreateGuideRoom1 asks for a room,
 * OnGuideRoomCreated joins it, and the BattleRoomJoined event starts the loading of the scene,
 * after which ShowGuideBattle shows the first tips. From then on, purchases and new turns bring up
 * the lessons, until the last scripted turn opens the result view. The steps are chained by
 * callbacks, so one that does not call back stops the tutorial there.
 */
#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "engine/scene/Scenes.h"
#include "guide/GuideMgr.h"
#include "guide/panels/UIGuideDesContext.h"
#include "net/api/APIMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {
namespace {

constexpr std::string_view kDelayOpenDesView = "DelayOpenDesView";

constexpr int kGoldCardTurn = 2;
constexpr int kLateGoldCardTurn = 21;
constexpr int kLevelWithLesson = 2;
constexpr double kLessonDelaySeconds = 0.5;
constexpr float kAtOnce = -1;

}  // namespace

void BattleSimulator::CreateGuideRoom1() {
    APIMgr::Instance().Dc("guide_room1");
    APIMgr::Instance().CreateGuideRoom(GuideMgr::kScriptedRoom,
                                       Bind(std::bind_front(&BattleSimulator::OnGuideRoomCreated, this)));
}

void BattleSimulator::OnGuideRoomCreated(const BattleRoomTicket& ticket) {
    GuideMgr& guide = GuideMgr::Instance();
    // A ticket lacking either the server or the room name counts as a failure, since JoinRoom
    // needs both.
    if (ticket.server.empty() || ticket.roomName.empty()) {
        Log::Error("The lobby did not create the tutorial's room");
        guide.StopBattleSteps();
        // A newcomer's home has nothing else to tap: the dialog stays until the player tries again.
        const auto again = [] { SceneMgr::Instance().Switch2HomeScene(); };
        ContextMgr::Instance().Open<UIConfirmExitContext>(i18n::_("guide_room_failed"), "", again, again);
        return;
    }
    guide.SaveProgress(GuideMgr::kBattleCreated);
    // Registered before JoinRoom, whose last step dispatches this event. It is tied to Owner()
    // because _characters may not exist until JoinRoom creates it.
    Listen(EventConst::BattleRoomJoined, Owner(), [this] { BattleRoomJoinedHandler(); });
    JoinRoom(ticket.server, ticket.roomName);
}

// Requests the room and saves the progress once the reply is in; it does not join.
void BattleSimulator::CreateGuideRoom2() {
    APIMgr::Instance().Dc("guide_room2");
    APIMgr::Instance().CreateGuideRoom(GuideMgr::kFirstMatchRoom, [](const BattleRoomTicket&) {
        GuideMgr::Instance().SaveProgress(GuideMgr::kFirstMatchRequested);
    });
}

// JoinRoom has created _characters by now, so the listener can be tied to it.
void BattleSimulator::BattleRoomJoinedHandler() {
    // A step that opened over the notice of the lost connection would wait for the server for ever.
    Listen(EventConst::ConnectLost, _characters, [this] {
        StopRoutine(kDelayOpenDesView);
        GuideMgr::Instance().StopBattleSteps();
    });
    APIMgr::Instance().LoadingFinished(InMatch([this] { LoadingFinished(); }));
}

void BattleSimulator::LoadingFinished() {
    RestartRoutine(LoadBattleScene(), "LoadBattleScene");
}

Routine BattleSimulator::LoadBattleScene() {
    const SceneLoad load = Scenes::Load("BattleScene");
    while (!load.IsDone()) co_await NextFrame();
    if (load.Failed()) {
        // The routine ends after this notice, so neither the guide's loading nor ShowGuideBattle
        // follows a failed load.
        SceneMgr::Instance().ShowMissingContent("Scenes/BattleScene");
        co_return;
    }
    GuideMgr::Instance().PlayGuideLoading(InMatch(std::bind_front(&BattleSimulator::ShowGuideBattle, this)));
}

void BattleSimulator::ShowGuideBattle() {
    ContextMgr::Instance().Close(UiType::UIHomeBattleView);
    Dispatch(EventConst::DestroyHomeUI);
    if (const HeroRef hero = MyHero()) hero->BodySinking(kAtOnce);
    GuideMgr::Instance().ShowFirstTips();
}

// Null while the player is not in the list, has no hero yet or has one that is not on the field,
// so callers test the result.
Ref<HeroComponent> BattleSimulator::MyHero() const {
    const UserVoPtr me = MyUser();
    return me && me->heroVo ? QueryHero(me->heroVo->Id) : nullptr;
}

void BattleSimulator::ThisIsYourHero() {
    if (const HeroRef hero = MyHero()) hero->GoHome();
}

// Runs in two waits: the tip's callback asks the script for a purple card, and the reply refreshes
// the store. The finger comes after the refresh, so that it points into the new offer.
void BattleSimulator::GuideOfferPurpleCard(const std::string& voice) {
    GuideMgr::Instance().ShowTip("guide_tip_15", voice, [this] {
        GuideMgr::Instance().AskScript(&APIMgr::GuideCanRefreshPurpleCard, InMatch([this] {
            RefreshStore();
            Dispatch(EventConst::Guide_FingerACard, GuideMgr::kPurpleSlot);
        }));
    });
}

void BattleSimulator::RefreshStore() {
    GuideMgr::CloseTip();
    Dispatch(EventConst::Guide_OpenStoreViewAndRefreshPool);
}

void BattleSimulator::GuideBuyAPurpleCardTip() {
    const HeroRef hero = MyHero();
    // The lesson belongs to exactly this reminder level; purchases that leave the hero at 1 or 3
    // pass without it.
    if (!hero || hero->UpgradeReminderLevel != kLevelWithLesson) return;
    // The lesson, and not the purchase's tip, leads on to the next purple card.
    GuideMgr::CloseTip();
    Dispatch(EventConst::Guide_FingerACard, GuideMgr::kNoSlot);
    // Started under this name so that the ConnectLost listener can stop it before the lesson
    // opens.
    RestartRoutine(DelayOpenDesView(), kDelayOpenDesView);
}

Routine BattleSimulator::DelayOpenDesView() {
    co_await Seconds(kLessonDelaySeconds);
    // The offer of the next purple card is passed as the lesson's callback, which closes the
    // circle from offer to purchase to lesson.
    ContextMgr::Instance().Open<UIGuideDesContext>(
        i18n::_("guide_des_1"), "guide_genre-upgrade",
        std::bind_front(&BattleSimulator::GuideOfferPurpleCard, this, "guide_tip_15"));
}

void BattleSimulator::GuideShowStatusBarTip() {
    Dispatch(EventConst::Guide_LookAtMe, "StatusBar");
}

// Turns 2 and 21 bring the card tip. The last scripted turn is tested on its own, so it would
// still end the tutorial if it were one of those two.
void BattleSimulator::GuideByNewTurn(int turnNum) {
    if (turnNum == kGoldCardTurn || turnNum == kLateGoldCardTurn) GuideMgr::Instance().ShowThjlCardTip();
    if (turnNum == GuideMgr::kScriptedLastTurn) GuideFinished([this] { OpenResultView(); });
}

// The callback must not be empty: it is called without a check once the tip calls back.
void BattleSimulator::GuideFinished(std::function<void()> finished) {
    GuideMgr::Instance().ShowTip("guide_tip_18", [finished = std::move(finished)] {
        GuideMgr::CloseTip();
        finished();
    });
}

}  // namespace Yoln
