/*
 * Carries a match from the start button through the countdown and the server's pushes to the
 * loaded battle scene. The leader sends the request, while members follow through
 * OnSfs_MatchStart. OnMatchingUsersSync closes the gathering once the room is full and afterwards
 * refreshes the choice of heroes. LoadingBattleScene loads the scene, and at 100 percent
 * OnHomeLoadingProgress leads on to the battle. Much of the code compares _status by order, so the
 * sequence of the MatchStatus values matters.
 */
#include "battle/BattleSimulator.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/socket/SfsMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

using R::BattleStatus;

constexpr int kMatchSeconds = 30;
constexpr int kFullPercent = 100;
// Share of the bar per second: a full run takes 5 seconds here and 2 seconds in the guide.
constexpr float kBarFillPerSecond = 0.2f;
constexpr float kGuideBarFillPerSecond = 0.5f;

BattleStatus RoomStatus() {
    return BattleSimulator::Instance().Status();
}

}  // namespace

// `byPlayer` is false when a push from the server starts the match; the offer of tickets is then
// skipped.
void UIHomeBattleView::OnButtonmatchClick(bool byPlayer) {
    if (!_inLobbyRoom) {
        ToptipManager::AddAlert("正在登录游戏大厅，请稍候...");
        return;
    }
    if (!byPlayer || !imLeader() || ticketCheck || HasTicket()) return OnConfirmStartMatching();
    AskForTickets(Bind([this] { OnConfirmStartMatching(); }));
    // The offer is made once; with this set, the next click starts the match even without a
    // ticket.
    ticketCheck = true;
}

void UIHomeBattleView::OnConfirmStartMatching() {
    SetShown(false, {buttonmatch, buttonback, btnReady});
    // buttoncancel has to be visible before the countdown starts, because MatchCountDown ends at
    // once without it. That also covers a cancel that comes before the delayed call.
    SetShown(true, {buttoncancel, status});
    // Not a routine of its own yet: the offer of tickets may still be covering, and so deactivating, the page.
    CallLater(0, [this] { RestartRoutine(MatchCountDown(kMatchSeconds, imLeader()), "MatchCountDown"); });
    statusInfo->SetText(i18n::_("home_battle_status_match"));
    statusTip->SetText("");
    fillMatchLayout();
    UpdateChatHubPosition();
}

Routine UIHomeBattleView::MatchCountDown(int countDown, bool sendMatch) {
    static constexpr std::array kDots{"   ", ".  ", ".. ", "..."};
    if (!IsShown(buttoncancel)) co_return;
    if (sendMatch)
        GuideMgr::Instance().IsFirstBattle ? BattleSimulator::Instance().CreateGuideRoom2() : SendMatch(true);

    const std::string text = i18n::_("home_battle_status_match");
    // Cuts the text at its first dot, so that the moving dots can replace its own. A text without
    // a dot is kept whole.
    const std::string prefix = "\t\t\t" + text.substr(0, text.find('.'));
    statusInfo->SetAlignment(Alignment::Left);
    for (int left = countDown; left >= 0; --left) {
        statusTip->SetText(std::to_string(left));
        // From 30 seconds the remainders run 2, 1, 0, 3, which show one, two, three and no dots.
        // Each entry is three characters long.
        statusInfo->SetText(prefix + kDots[3 - left % 4]);
        co_await Seconds(1);
        fillMatchLayout();
    }
    statusInfo->SetAlignment(Alignment::Center);
    statusInfo->SetText(text);
    // Has to stay the last step: it may cancel the match, and that stops all routines, this one
    // included.
    OnMatchCountDownOver(sendMatch);
}

void UIHomeBattleView::OnMatchCountDownOver(bool sendMatch) {
    // A room was announced but never joined: nothing else would let the player out.
    if (_matched && !SfsMgr::Instance().LastJoinedRoom()) return ReturnToIdle();
    // Nobody was found in time, so the match is cancelled. Only the side that sent the request
    // withdraws it at the server.
    if (IsShown(buttoncancel)) return OnButtoncancelClick(sendMatch ? Tell::Server : Tell::Nobody);
    if (_status > MatchStatus::MatchUsers) return;
    SetStatus(MatchStatus::MathUserFinish);
    SetShown(false, {buttonmatch});
}

void UIHomeBattleView::SendMatch(bool match) {
    APIMgr::Instance().Match(match, [](bool requested, bool success, const std::string& msg) {
        Log::Error("RequestValue: {0}, success: {1}, msg: {2}", requested, success, msg);
    });
}

void UIHomeBattleView::OnButtoncancelClick(Tell tell) {
    // Too late to cancel: a battle room has been announced, or everyone is ready.
    if (_matched || IsAllReady()) return;
    StopAllRoutines();
    SetShown(false, {buttonmatch, buttoncancel, btnReady, status});
    SetShown(true, {buttonback});
    statusInfo->SetText("");
    // The countdown sets left alignment and would restore it at its end, which stopping the
    // routines has just prevented.
    statusInfo->SetAlignment(Alignment::Center);
    statusTip->SetText("");
    // A cancel that came from the server's push is not sent back to it.
    if (tell == Tell::Server) {
        SendMatch(false);
        // The leader's own status stays as it is; another member returns to InRoom and lets the
        // server know.
        if (!isLeader(MyId())) DoUpdateUserStatus(MyId(), MemberStatus::InRoom, Tell::Server);
    }
    fillMatchLayout();
    UpdateChatHubPosition();
}

void UIHomeBattleView::OnSfs_MatchStart(const MatchingChanged& push) {
    if (push.match) {
        OnButtonmatchClick(false);
    } else {
        OnButtoncancelClick(Tell::Nobody);
    }
    Log::Info("OnSfs_MatchStart : {}", Sfs::Object{{"match", push.match}}.ToJson());
}

void UIHomeBattleView::OnSfs_CancelMatch(const Sfs::Object& push) {
    StopAllRoutines();
    SetView(MatchStatus::MatchUsers);
    Log::Error("OnSfs_CancelMatch : {}", push.ToJson());
}

void UIHomeBattleView::OnSfs_Matched(const BattleRoomTicket& push) {
    // From here on OnButtoncancelClick does nothing, and the end of the countdown checks whether
    // the room was really joined.
    _matched = true;
    SetShown(false, {buttonmatch, buttonback, btnReady});
    Log::Info("OnSfs_Matched : {}", Sfs::Object{{"server", push.server}, {"roomName", push.roomName}}.ToJson());
    BattleSimulator::Instance().JoinRoom(push.server, push.roomName);
    // The bounty queue has no countdown whose end would notice a failed join. The stake is paid by now, so the
    // account is fetched afresh, which leads back into the match.
    if (!isBountyRoom()) return;
    CallLater(kMatchSeconds, [this] {
        if (_matched && !SfsMgr::Instance().LastJoinedRoom()) SceneMgr::Instance().Switch2HomeScene();
    });
}

void UIHomeBattleView::OnMatchingUsersSync() {
    // The wait after a full room is drawn by OnUpdateCountDown, so a sync changes nothing during
    // it.
    if (_status == MatchStatus::MathUserFinish) return;
    if (_status > MatchStatus::MathUserFinish) {
        fillMatchLayout();
        if (_status == MatchStatus::LoadingGame) fillGenresLayout();
        return fillHeroLayout();
    }
    if (std::ssize(RoomPlayers()) >= BattleSimulator::Instance().RoomSize) {
        SetStatus(MatchStatus::MathUserFinish);
        DoUpdateUserStatus(MyId(), MemberStatus::Away, Tell::Nobody);
        // Ends the countdown, whose end could cancel the match. It stops BountyRoomMatching as
        // well, which is why the fee is paid here.
        StopAllRoutines();
        PayBountyEntry();
        CloseConfirm();
    }
    fillMatchLayout();
    SetShown(false, {buttonmatch});
}

bool UIHomeBattleView::IsAllReady() const {
    const std::vector<UserVoPtr> players = RoomPlayers();
    const auto ready = [](const UserVoPtr& user) {
        return !user->UserId.empty() && HasStatus(*user, MemberStatus::Ready);
    };
    // The test for an empty list is needed because all_of is true for one. Four ready players in a
    // room for five are not enough.
    return !players.empty() && std::ssize(players) >= GetRoomSize() && std::ranges::all_of(players, ready);
}

void UIHomeBattleView::JoinBattleRoom() {
    SetView(MatchStatus::LoadingGame);
    fillMatchLayout();
    RestartRoutine(LoadingBattleScene(), "LoadingBattleScene");
    OnPostLogin();
}

Routine UIHomeBattleView::LoadingBattleScene() {
    // With a room id already known, the wait for matching and voting is skipped and the scene
    // loads at once.
    if (DataMgr::Instance().battleInfo->room_id.empty()) {
        while (RoomStatus() == BattleStatus::Matching) co_await Seconds(1);
        if (RoomStatus() == BattleStatus::Voting) co_await VoteModeCountDown();
    }
    SetShown(true, {emptyRaycast});
    const SceneLoad load = Scenes::Load("BattleScene");
    while (!load.IsDone()) co_await NextFrame();
    // Without the scene the progress event is not sent, so the bar never reaches the step that
    // opens the battle.
    if (load.Failed()) {
        SceneMgr::Instance().ShowMissingContent("Scenes/BattleScene");
        co_return;
    }

    KillAllTweens();
    if (_inLobbyRoom) {
        SetView(MatchStatus::LoadingGame);
        fillHeroLayout();
        fillGenresLayout();
    } else {
        fillMatchLayout();
    }
    Dispatch(EventConst::HomeLoadingProgress, kFullPercent);
}

Tween UIHomeBattleView::FillLoadingBar(float fill, float perSecond) {
    // One tween at a time drives the bar; an older one would pull it towards its own target.
    _loadingProgressTweener.Kill();
    _loadingProgressTweener =
        Tweens::Fill(*loadingProgress, fill, perSecond).SetSpeedBased().SetEase(Ease::Linear).OnUpdate([this] {
            // The text follows the visible bar and is cut to whole percent, so a fill of 0.567
            // shows 56%.
            statusTip->SetText(fmt::format("{0}%", static_cast<int>(loadingProgress->FillAmount() * kFullPercent)));
        });
    return _loadingProgressTweener;
}

void UIHomeBattleView::OnHomeLoadingProgress(int percent) {
    // The cast comes before the division; in whole numbers 50 / 100 would give 0 and not half a
    // bar.
    const Tween bar = FillLoadingBar(static_cast<float>(percent) / kFullPercent, kBarFillPerSecond);
    if (percent != kFullPercent) return;
    bar.OnComplete([this] {
        // The status is read when the bar is full, not when the event arrives. Past voting, the
        // battle is already under way on the server and the page only waits to show it; otherwise
        // the server is told that loading is done.
        if (RoomStatus() > BattleStatus::Voting) return StartRoutine(WaitBattleReadyTime(), "WaitBattleReadyTime");
        APIMgr::Instance().LoadingFinished([] { Dispatch(EventConst::ViewBattleByHomeIndex); });
    });
}

Routine UIHomeBattleView::WaitBattleReadyTime() {
    // Asks again each second. GoHome is tested by name because the comparison with Voting alone
    // does not cover it.
    while (RoomStatus() <= BattleStatus::Voting || RoomStatus() == BattleStatus::GoHome) {
        Log::Info("正在等待准备或战斗阶段，请稍等...");
        co_await Seconds(1);
    }
    if (RoomStatus() == BattleStatus::Finished) {
        SceneMgr::Instance().Switch2HomeScene();
    } else {
        ShowBattleSimulator();
    }
}

void UIHomeBattleView::ShowBattleSimulator() {
    CloseSelf();
    Dispatch(EventConst::DestroyHomeUI);
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    // A player who is dead, or unknown to the simulator, gets no rejoin event.
    if (me && !me->Dead()) Dispatch(EventConst::RejoinBattleRoom);
}

void UIHomeBattleView::PlayGuideLoading(std::function<void()> loadingFinished) {
    // Set first, so that OnMatchingUsersSync takes its later branch and fills the heroes and
    // genres without counting players.
    SetView(MatchStatus::LoadingGame);
    OnMatchingUsersSync();
    PlayMatchSelectHerosAnimation();
    loadingProgress->SetFillAmount(0);
    FillLoadingBar(1, kGuideBarFillPerSecond).OnComplete(std::move(loadingFinished));
}

}  // namespace Yoln
