/*
 * Moves the match from phase to phase as the server's room variables change.
 * `OnRoomVariablesUpdate` reads the changed values, `EnterStatus` starts what belongs to the new
 * phase, and routines carry out the parts that take time. Replies and pushes with user data are
 * merged into the roster `_userVos`, from which actors, shop and result screens are then brought
 * up to date. The deadline `_nextStepTime` feeds the countdown and the time given for picking
 * equipment.
 */
#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "battle_ui/comparison/ComparisonHelper.h"
#include "battle_ui/equipment/EquipmentContext.h"
#include "battle_ui/result/UIBattleResultContext.h"
#include "core/events/EventMgr.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeHelper.h"
#include "engine/scene/Time.h"
#include "guide/GuideMgr.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/socket/Replies.h"
#include "sfs/Events.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

using R::BattleStatus;

constexpr double kRejoinPlacingSeconds = 1;
constexpr double kPortalSeconds = 1.5;
constexpr double kHomecomingSeconds = 0.5;
// Compared with the seconds left, not with those elapsed.
constexpr int kCountDownSoundAt = 4;

// While one of these is open, a new result is passed on by an event instead of being pushed as
// another screen.
constexpr UiType kEndScreens[] = {
    UiType::UIBattleFinishedView, UiType::UIBattleResultView, UiType::UIOpenBoxView,
    UiType::UIOpenBoxResultView,  UiType::UIHomeLostWinView,  UiType::UIStatView,
};

}  // namespace

// The order of the reads matters. The turn comes before the status and the frames, which both work
// with `_turn`. The status comes before the frames, so that leaving a fight flushes the old replay
// before a new one replaces it.
void BattleSimulator::OnRoomVariablesUpdate(const Sfs::RoomVariablesEvent& update) {
    if (!update.room) return Log::Error("Room variables arrived without their room");
    const Sfs::Object& variables = update.room->variables;
    const auto changed = [&](std::string_view name) { return std::ranges::count(update.changedVars, name) > 0; };

    if (changed("createAt")) ReadMilliseconds(variables, "createAt", CreateAt);
    if (changed("turn")) {
        ReadTurn(variables);
        Dispatch(EventConst::UpdateTurn, std::to_string(_turn));
    }
    if (changed("extra")) {
        ReadExtra(variables);
        ParseExtra();
    }
    // The old status is copied before `ReadStatus` overwrites the member, as `EnterStatus` needs
    // to know which phase was left.
    if (const BattleStatus previous = _status; changed("status") && ReadStatus(variables)) EnterStatus(previous);
    if (changed("nextStepTime")) {
        ReadMilliseconds(variables, "nextStepTime", _nextStepTime);
        StartCountDown();
    }
    if (changed("frames") && !LoadingViewIsShowing()) OnFramesChanged(variables);
}

void BattleSimulator::EnterStatus(BattleStatus previous) {
    _pickedThisPhase = false;
    // After a stall several statuses arrive in one frame, and the rest of a fight must not land on the next turn.
    if (_status != BattleStatus::Battle) FlushReplay();

    switch (_status) {
        case BattleStatus::Ready: Change2ReadyStatus(previous); break;
        // The index stays the same, but setting it again applies the muting, which
        // `SetCurrentViewBattleIndex` does only during a fight.
        case BattleStatus::Battle: SetCurrentViewBattleIndex(_currentViewBattleIndex); break;
        case BattleStatus::GoHome:
            Dispatch(EventConst::HideStatusBar, {});
            StartRoutine(LeaveBattlefieldDelay(), "LeaveBattlefieldDelay");
            break;
        case BattleStatus::Finished: TakeEndPositions(); break;
        case BattleStatus::SelectEquipment:
            APIMgr::Instance().UserSync(LoginMgr::Instance().UserId(),
                                        InMatch(std::bind_front(&BattleSimulator::OnEquipmentOffered, this)));
            break;
        default: break;
    }
    if (_status != BattleStatus::Ready) Dispatch(EventConst::ShowReadyButton, false);
    if (!LoadingViewIsShowing()) Dispatch(EventConst::UpdateStatus, _status);
}

// Prepares the roster and the actors for a new round of preparation. It also runs on a rejoin and
// after an equipment pick, so `previous` need not be the phase that was just left.
void BattleSimulator::Change2ReadyStatus(BattleStatus previous) {
    if (previous == BattleStatus::Matching || previous == BattleStatus::Voting) {
        ContextMgr::Instance().Close(UiType::UIHomeBattleView);
        Dispatch(EventConst::DestroyHomeUI);
    }
    if (const UserVoPtr me = MyUser(); me && !me->Dead()) Dispatch(EventConst::ShowReadyButton, true);
    for (const UserVoPtr& player : _userVos) {
        // Clears the ready mark of the last round, which would otherwise keep `CanShowReadyButton`
        // false.
        player->Status.clear();
        if (player->heroVo) player->heroVo->Reset();
    }
    for (const HeroRef& hero : _heroes) hero->Mute(true);
    RemoveDeadAndMirrorHeroes();
    APIMgr::Instance().UsersSync(InMatch(std::bind_front(&BattleSimulator::OnUsersSynced, this)));
}

void BattleSimulator::OnUsersSynced(const UserList& reply) {
    const UserVoPtr me = MyUser();
    for (const UserVoPtr& fresh : reply.users) {
        const UserVoPtr player = MergeKnown(*fresh);
        if (player && player != me) Dispatch(EventConst::UserSynced, player);
    }
    // Only the first reply of a turn refreshes the shop and announces the own player. In turn 3
    // the first reply finds an older number here and stores 3; a second reply finds 3 and skips
    // the block.
    if (std::exchange(_storeRefreshedTurn, _turn) != _turn) {
        if (me) Dispatch(EventConst::UserSynced, me);
        if (me && me->AddMoneyMsg) ToptipManager::AddMoneyMsg(*me);
        Dispatch(EventConst::RefreshStore);
    }
    ShowDeathOnce();
}

// Rebuilds the roster in the order of the push. Players that the push doesn't name drop out, and
// their actors are removed after them.
void BattleSimulator::OnReadyBeforeBattle(const UserList& push) {
    std::vector<UserVoPtr> roster;
    for (const UserVoPtr& fresh : push.users) roster.push_back(MergeOrAppend(fresh));
    _userVos = std::move(roster);

    for (const UserVoPtr& player : _userVos) {
        if (player->Dead() || !player->heroVo) continue;
        // An actor that already exists takes over the fresh hero's values before `CreateHero` is
        // called for its player.
        if (const HeroRef hero = QueryHero(player->heroVo->Id)) hero->Vo->SyncFrom(*player->heroVo, false);
        CreateHero(player);
    }
    // This must follow the exchange of `_userVos`, because the predicate looks players up in the
    // new roster.
    RemoveHeroes([this](const UserVo& player) { return !QueryUser(player.UserId); });

    Dispatch(EventConst::RefreshStatusBarInBattle, _heroes);
    MoveToFightingPlaces(false);
    ComparisonHelper::Instance().NewTurn();
    Dispatch(EventConst::MatchFinishedHandler);
}

// Hosts run to their place at home, while visitors first leave their own home. The routine started
// at the end brings the visitors to their hosts.
void BattleSimulator::MoveToFightingPlaces(bool rightNow) {
    for (const HeroRef& hero : _heroes) {
        if (hero->Player()->HomeCourt) {
            hero->RunToFightingPlace(rightNow);
        } else {
            hero->TeleportFromHome(rightNow);
        }
    }
    StartRoutine(GoFightingStatusNextStep(rightNow), "GoFightingStatusNextStep");
}

Routine BattleSimulator::GoFightingStatusNextStep(bool rightNow) {
    if (rightNow) co_await Seconds(kRejoinPlacingSeconds);
    for (const HeroRef& hero : _heroes) {
        const UserVo& player = *hero->Player();
        if (player.Dead() || player.HomeCourt) continue;
        // A visitor whose host is not in the roster is not moved here.
        if (const UserVoPtr host = QueryUser(player.Target)) hero->TeleportToFightingPlace(host->HomeIndex, rightNow);
    }
    ChangeViewToSelf();
}

Routine BattleSimulator::LeaveBattlefieldDelay() {
    for (const HeroRef& hero : _heroes) hero->LeaveBattlefield();
    co_await Seconds(kPortalSeconds);
    // The actors are gone through afresh, since `_heroes` may have changed during the wait.
    for (const HeroRef& hero : _heroes) {
        hero->BodySinking(-1);
        hero->GoHome();
    }
    co_await Seconds(kHomecomingSeconds);
    ChangeViewToSelf();
}

void BattleSimulator::TakeEndPositions() {
    RemoveDeadAndMirrorHeroes();
    for (const HeroRef& hero : _heroes) hero->GoHome();
    if (const UserVoPtr me = MyUser()) View(me->HomeIndex);
}

// Opens the equipment choice for a living player; a dead one gets the death screen at most once
// instead. The choice is given the seconds left in the phase.
void BattleSimulator::OnEquipmentOffered(const UserVoPtr& fresh) {
    const UserVoPtr me = MyUser();
    if (!fresh || !MergeKnown(*fresh) || !me) return;
    if (me->Dead()) return ShowDeathOnce();

    const auto picked = InMatch([this] {
        // `EnterStatus` clears this mark, so it holds for one phase only.
        _pickedThisPhase = true;
        Change2ReadyStatus(_status);
        Dispatch(EventConst::OpenStoreView);
    });
    ContextMgr::Instance().Open<EquipmentContext>(me, picked, CurStepLastSeconds());
}

void BattleSimulator::SyncMyUser() {
    // Sends at most one request per rendered frame. The first call in frame 812 finds an older
    // number, stores 812 and goes on; a second call in that frame finds 812 and returns.
    if (std::exchange(_myUserSyncedFrame, Engine::Time::FrameCount()) == Engine::Time::FrameCount()) return;
    APIMgr::Instance().UserSync(LoginMgr::Instance().UserId(),
                                InMatch(std::bind_front(&BattleSimulator::OnMyUserSynced, this)));
}

void BattleSimulator::OnMyUserSynced(const UserVoPtr& fresh) {
    const UserVoPtr me = MyUser();
    if (!fresh || !me || fresh->UserId != me->UserId) return;
    me->SyncFrom(*fresh, _status == BattleStatus::Battle);
    // The pick's refreshes as the server counts them: one that was given up may have been made.
    me->RefreshEquipmentsPoolTimes = fresh->RefreshEquipmentsPoolTimes;
    Dispatch(EventConst::UserSynced, me);
    Dispatch(EventConst::RefreshStore);
}

void BattleSimulator::OnYolnFinished(const UserList& push) {
    for (const UserVoPtr& fresh : push.users) MergeKnown(*fresh);
    // Placing a player reorders the roster.
    for (const UserVoPtr& player : std::vector(_userVos)) {
        // Players with an order above 0 already have their final place.
        if (player->Order > 0) continue;
        CheckOrder(player, true);
        Dispatch(EventConst::RefreshUserItemInBattle, player->UserId);
    }
    if (GuideMgr::Instance().IsGuide) return GuideFinished([this] { OpenResultView(); });
    OpenResultView();
}

void BattleSimulator::ShowDeathOnce() {
    const UserVoPtr me = MyUser();
    // While the loading view shows, the method returns without setting `DeadTip`, so a later call
    // can still show the death.
    if (!me || !me->Dead() || me->DeadTip || LoadingViewIsShowing()) return;
    me->DeadTip = true;
    OpenResultView();
}

void BattleSimulator::OpenResultView() {
    if (const UserVoPtr me = MyUser()) TryOpenResultView(std::make_shared<UIBattleResultContext>(*me, _userVos));
}

void BattleSimulator::TryOpenResultView(const std::shared_ptr<UIBattleResultContext>& context) {
    ContextMgr& screens = ContextMgr::Instance();
    if (std::ranges::any_of(kEndScreens, [&](UiType type) { return screens.ViewInOpenedList(type); })) {
        return Dispatch(EventConst::BattleEnd_TryOpenResultView, context);
    }
    screens.Close();
    screens.Push(context);
    DataMgr::Instance().GetUserDetail();
}

int BattleSimulator::CurStepLastSeconds() const {
    return TimeHelper::TimeDiffSecondFromNowByMilliseconds(_nextStepTime);
}

void BattleSimulator::StartCountDown() {
    // The routine itself stops at 0, so -1 is a value that listeners get from here alone.
    if (GuideMgr::Instance().IsGuide) return Dispatch(EventConst::UpdateCountDown, -1);
    // The restart drops a countdown that still runs towards the old deadline.
    RestartRoutine(CountDown(), "CountDown");
}

// The time left is read once and then counted down by one after each wait. With 10 seconds left,
// listeners get 10 down to 0, which makes eleven updates. A deadline that has already passed sends
// none.
Routine BattleSimulator::CountDown() {
    for (int seconds = CurStepLastSeconds(); seconds >= 0; --seconds) {
        Dispatch(EventConst::UpdateCountDown, seconds);
        if (seconds == kCountDownSoundAt && _status == BattleStatus::Ready) {
            SoundManager::Instance().PlaySound("战斗3秒倒计时");
        }
        co_await Seconds(1);
    }
}

}  // namespace Yoln
