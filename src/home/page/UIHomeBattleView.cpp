#include "home/page/UIHomeBattleView.h"

#include <algorithm>
#include <ranges>

#include "battle/BattleSimulator.h"
#include "battle/rules/BoxUtils.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/UIText.h"
#include "core/scenes/SceneMgr.h"
#include "core/sound/SoundManager.h"
#include "core/util/Strings.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/host/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "guide/GuideMgr.h"
#include "home/badges/UpdateableRedPoint.h"
#include "home/box/HomeTreasureBox.h"
#include "home/box/UIOpenBoxContext.h"
#include "home/page/HomeEvents.h"
#include "home/page/InfoPopups.h"
#include "home/page/Widgets.h"
#include "meta/chat/ChatHub.h"
#include "meta/mail/UIMailContext.h"
#include "meta/ranking/RankingContext.h"
#include "meta/settings/UIShowQQGroupContext.h"
#include "meta/tasks/TaskWeeklyContext.h"
#include "meta/tasks/UITaskPassedContext.h"
#include "meta/tasks/UITaskViewContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "sfs/Client.h"
#include "ui/dialogs/UIBulletinVoContext.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

/// After a failure, the next request for the account; the server that has not answered may only be slow.
constexpr double kAccountRetrySeconds = 5;
constexpr std::string_view kAskAgain = "RequestAccount";
/// A rejoin is given up once it has come no nearer to the room for this long: no step of the way reached for the first
/// time in it, no reply, and no byte of the room's state, which may take much longer than this to arrive. A live
/// server, however slow or lossy its link, answers each step within the client's bound for the longest of them, and a
/// step that the client bounds fails first, in the client's own words.
constexpr double kRejoinSeconds = std::chrono::duration<double>(Sfs::Client::kHandshakeTimeout).count() + 5;
constexpr std::string_view kWatchRejoin = "WatchRejoin";
constexpr double kBoxDelaySeconds = 0.5;
constexpr int kGemsPerSeasonLevel = 1000;

/// The operators' notices are shown at the first entry of a launch, not again at every return home.
RunLocal<bool> noticesShown;

template <class T>
void OpenOnClick(ButtonObject& button) {
    button.SetOnClick([] { ContextMgr::Instance().Open<T>(); });
}

}  // namespace

void UIHomeBattleView::Describe(Fields<UIHomeBattleView>& fields) {
    using Page = UIHomeBattleView;
    fields.Inherit<BaseView>();
    fields.Add("buttonBattle", &Page::buttonBattle)
        .Add("buttonTask", &Page::buttonTask)
        .Add("crownTitle", &Page::crownTitle)
        .Add("crownNew", &Page::crownNew)
        .Add("btnMail", &Page::btnMail)
        .Add("btnRank", &Page::btnRank)
        .Add("btnBounty", &Page::btnBounty)
        .Add("btnSocial", &Page::btnSocial)
        .Add("btnSocialClose", &Page::btnSocialClose)
        .Add("btnQQun", &Page::btnQQun)
        .Add("btnKefu", &Page::btnKefu)
        .Add("btnGames", &Page::btnGames)
        .Add("treasureBox", &Page::treasureBox)
        .Add("newbeCrown", &Page::newbeCrown)
        .Add("scene", &Page::scene)
        .Add("scenePre", &Page::scenePre)
        .Add("sceneNext", &Page::sceneNext)
        .Add("sceneImage", &Page::sceneImage)
        .Add("sceneName", &Page::sceneName);
    fields.Add("matchLayout", &Page::matchLayout)
        .Add("status", &Page::status)
        .Add("chatHubuIHomeBattleView", &Page::chatHubuIHomeBattleView)
        .Add("buttonmatch", &Page::buttonmatch)
        .Add("btnReady", &Page::btnReady)
        .Add("buttoncancel", &Page::buttoncancel)
        .Add("buttonback", &Page::buttonback)
        .Add("btnInvite", &Page::btnInvite)
        .Add("Bounty_Ready", &Page::Bounty_Ready)
        .Add("statusInfo", &Page::statusInfo)
        .Add("statusTip", &Page::statusTip);
    fields.Add("heroLayout", &Page::heroLayout)
        .Add("heoItem", &Page::heoItem)
        .Add("genres", &Page::genres)
        .Add("genresValid", &Page::genresValid)
        .Add("genresInvalid", &Page::genresInvalid)
        .Add("modeLayout", &Page::modeLayout)
        .Add("emptyRaycast", &Page::emptyRaycast)
        .Add("buttonRefresh", &Page::buttonRefresh)
        .Add("bottonRH", &Page::bottonRH)
        .Add("btnVote", &Page::btnVote)
        .Add("textVote", &Page::textVote)
        .Add("loadingProgress", &Page::loadingProgress)
        .Add("layoutPosMatch", &Page::layoutPosMatch)
        .Add("layoutPosHero", &Page::layoutPosHero)
        .Add("layoutPosMode", &Page::layoutPosMode);
}

void UIHomeBattleView::OnCreate() {
    Instace = this;
    anchorMatchLayout = matchLayout->AnchoredPosition();
    _genresY = genres->AnchoredPosition().y;
    _heroLayoutY = heroLayout->AnchoredPosition().y;

    BindButtons();
    buttonback->SetOnClick([this] { OnButtonbackClick(); });
    buttonmatch->SetOnClick([this] { OnButtonmatchClick(true); });
    buttoncancel->SetOnClick([this] { OnButtoncancelClick(Tell::Server); });
    buttonRefresh->SetOnClick([this] { OnButtonRefreshClick(); });
    bottonRH->SetOnClick([this] { OnButtonRHClick(); });
    btnVote->SetOnClick([this] { OnButtonVoteClick(); });
}

void UIHomeBattleView::BindButtons() {
    for (const Ref<ButtonObject>& button : {btnMail, btnRank, btnSocial, btnSocialClose, btnKefu, btnQQun, btnReady,
                                            buttonTask, btnInvite, btnBounty, Bounty_Ready, btnGames}) {
        button->SetOnClick([this](const std::any& clicked) { OnBtnClick(clicked); }, button);
    }
    OpenOnClick<UITaskPassedContext>(*crownTitle);
    OpenOnClick<TaskWeeklyContext>(*crownNew);
    OpenOnClick<UIBountyPopContext>(btnBounty->Owner().Child(0).Get<ButtonObject>());
    buttonBattle->SetOnClick([this] { OnButtonBattleClick(); });
}

void UIHomeBattleView::OnBtnClick(const std::any& button) {
    const auto* clicked = std::any_cast<Ref<ButtonObject>>(&button);
    if (!clicked) return;
    auto& screens = ContextMgr::Instance();
    const Ref<ButtonObject> pressed = *clicked;
    if (pressed == btnMail) return screens.Open<UIMailContext>();
    if (pressed == btnRank) return screens.Open<RankingContext>();
    if (pressed == btnSocial) return screens.Open<UIShowQQGroupContext>();
    if (pressed == btnSocialClose) return SetShown(false, {btnSocialClose});
    if (pressed == btnKefu) return;
    if (pressed == btnQQun) {
        screens.Open<UIShowQQGroupContext>([] {});
        Settings::SetInt("wechat_new", 0);
        if (UpdateableRedPoint::Instance) UpdateableRedPoint::Instance->RefreshTask("wechat");
        return;
    }
    if (pressed == btnReady) return OnReadyClick();
    if (pressed == buttonTask) {
        OnUIHomeBattleView(false);
        return screens.Open<UITaskViewContext>();
    }
    if (pressed == btnInvite) {
        screens.Open<InviteContext>();
        return SetShown(false, {btnSocialClose});
    }
    if (pressed == btnBounty) return EnterBountyRoom();
    if (pressed == Bounty_Ready && UIUtils::IsOverClickInterval()) return OnBountyReadyClick();
}

void UIHomeBattleView::Enter(const ContextPtr& context) {
    DataMgr::Instance().extraMode.reset();
    OneShotView::Enter(context);
    SetView(MatchStatus::None);
    RegisterListeners();
    SoundManager::Instance().PlayMusic("bgm");
    SetShown(false, {modeLayout});
    if (std::exchange(_EnterView, false)) {
        _awaitingAccount = true;
        OnPreLogin();
        RequestAccount();
        // What the login brought is shown meanwhile.
        OnUpdateUserBoxInfo(nullptr, false);
    } else {
        OnUpdateUserBoxInfo(nullptr, false);
        OnPostLogin();
    }
}

void UIHomeBattleView::RegisterListeners() {
    const auto on = [this](auto event, auto handler) { Listen(event, *this, std::bind_front(handler, this)); };
    on(EventConst::UpdateCountDown, &UIHomeBattleView::OnUpdateCountDown);
    on(EventConst::MatchingUsersSync, &UIHomeBattleView::OnMatchingUsersSync);
    on(EventConst::HomeLoadingProgress, &UIHomeBattleView::OnHomeLoadingProgress);
    on(evtUIHomeBattleView, &UIHomeBattleView::OnUIHomeBattleView);
    on(AccountEvents::ItemBountyUnlock, &UIHomeBattleView::SetItemBountyUnlockButton);
    on(SfsEvents::Matching, &UIHomeBattleView::OnSfs_MatchStart);
    on(SfsEvents::Matched, &UIHomeBattleView::OnSfs_Matched);
    on(SfsEvents::CancelMatch, &UIHomeBattleView::OnSfs_CancelMatch);
    on(SfsEvents::AcceptInvitation, &UIHomeBattleView::OnSfs_AcceptInvitation);
    on(SfsEvents::TeamDisbanded, &UIHomeBattleView::OnSfs_TeamDisbanded);
    on(SfsEvents::TeamMemberJoined, &UIHomeBattleView::OnSfs_TeamMemberJoined);
    on(SfsEvents::KickUserFromTeam, &UIHomeBattleView::OnSfs_KickUserFromTeam);
    on(SfsEvents::UserStatusChanged, &UIHomeBattleView::OnSfs_UserStatusChanged);
    on(SfsEvents::AnyBodyJoinTheBounty, &UIHomeBattleView::OnSfs_AnyBodyJoinTheBounty);
    on(SfsEvents::AnyBodyLeaveTheBounty, &UIHomeBattleView::OnSfs_AnyBodyLeaveTheBounty);
    Listen(EventConst::UpdateUserBoxInfo, *this,
           [this](const HomeBoxInfoVOPtr& box) { OnUpdateUserBoxInfo(box, true); });
}

void UIHomeBattleView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    CancelCalls(kSeatRefresh);
    OneShotView::Exit(context);
    ContextMgr::Instance().Close(UiType::UIHomeHeroPopupView);
}

void UIHomeBattleView::Resume(const ContextPtr& context) {
    OneShotView::Resume(context);
    OnUpdateUserBoxInfo(nullptr, false);
    OnUIHomeBattleView(true);
}

void UIHomeBattleView::OnDestroy() {
    UnlistenAll(*this);
}

void UIHomeBattleView::OnMessage(std::string_view name, const std::string& argument) {
    if (name == "OpenBoxView") return OpenBoxView();
    OneShotView::OnMessage(name, argument);
}

void UIHomeBattleView::OfferBox() const {
    // A stacked screen would pause the page, and with it a match that is being made or rejoined.
    const auto& screens = ContextMgr::Instance();
    // Nor is a chest offered before the account has said whether the player is still in a match.
    const HomeBattleVOPtr& standing = DataMgr::Instance().battleInfo;
    const bool idle = _status == MatchStatus::None && !_awaitingAccount && standing && standing->room_id.empty();
    const bool opening = screens.ViewInOpenedList(UiType::UIOpenBoxView);
    if (idle && !opening && screens.ViewInOpenedList(UiType::UIHomeBattleView)) BoxUtils::TryOpenBox();
}

void UIHomeBattleView::OpenBoxView() {
    ContextMgr::Instance().Open<UIOpenBoxContext>();
}

void UIHomeBattleView::RequestAccount() {
    // Nothing can be done on the page without the account, so it is asked for until it comes, one request at a time.
    if (!_awaitingAccount || std::exchange(_askingAccount, true)) return;
    CancelCalls(kAskAgain);
    ShowAccountWait(false);
    DataMgr::Instance().GetUserDetail(Bind([this] {
                                          _askingAccount = false;
                                          OnAccountArrived();
                                      }),
                                      Bind([this] {
                                          _askingAccount = false;
                                          OnAccountFailed();
                                      }));
}

void UIHomeBattleView::OnAccountFailed() {
    if (!_awaitingAccount) return;
    ShowAccountWait(true);
    CallLater(
        kAccountRetrySeconds, [this] { RequestAccount(); }, kAskAgain);
    // Told once; the requests that follow by themselves are not.
    if (std::exchange(_accountFailureTold, true)) return;
    const auto again = Bind([this] {
        _accountFailureTold = false;
        RequestAccount();
    });
    const auto dialog = std::make_shared<UIConfirmExitContext>("服务器没有响应，是否现在重试？", "", again);
    _accountFailureDialog = dialog;
    ContextMgr::Instance().Push(dialog);
}

void UIHomeBattleView::OnAccountArrived() {
    if (!DataMgr::Instance().battleInfo || !std::exchange(_awaitingAccount, false)) return;
    CancelCalls(kAskAgain);
    CloseAccountFailure();
    APIMgr::Instance().getAllTask();
    APIMgr::Instance().getAllEmail();
    if (*noticesShown) {
        StartGame();
        return OnPostLogin();
    }
    BulletinMgr::Instance().Load(Bind([this](const BulletinMgr::Notices& notices) {
        if (notices && !notices->empty()) {
            *noticesShown = true;
            ContextMgr::Instance().Open<UIBulletinVoContext>(*notices, Bind([this] { StartGame(); }));
        } else {
            StartGame();
        }
        OnPostLogin();
    }));
}

void UIHomeBattleView::CloseAccountFailure() {
    auto& screens = ContextMgr::Instance();
    const ContextPtr dialog = _accountFailureDialog.lock();
    const auto isIt = [&](const ContextPtr& screen) { return screen == dialog; };
    if (dialog &&
        (std::ranges::any_of(screens.ContextStack(), isIt) || std::ranges::any_of(screens.SingleList(), isIt))) {
        screens.Close(UiType::UIConfirmView);
    }
}

void UIHomeBattleView::StartGame() {
    auto& account = DataMgr::Instance();
    if (const std::string roomId = account.battleInfo->room_id; !roomId.empty()) {
        Log::Info("Still in a battle room: {}", roomId);
        const bool cannotBeShown = SceneMgr::Instance().LeftForMissingContent(roomId);
        const bool failedBefore = roomId == BattleSimulator::Instance().RejoinUnderWay;
        if (account.battleRoomInfo && !cannotBeShown && !failedBefore) return RejoinBattle();
        if (!account.battleRoomInfo) Log::Error("Have room_id, but room value is null");
        // Tried again at every visit, a rejoin that cannot get through would keep the player from the page.
        if (account.battleRoomInfo && failedBefore && !cannotBeShown) _offeredRejoin = account.battleRoomInfo;
        // Without the room, the page is the idle one, and a new match is made as any other.
        account.battleInfo->room_id.clear();
    }

    matchingUsers.clear();
    AddMyself2Room();
    ShowRejoinOffer();
    if (account.battleTeamList.size() >= 2) return LoginLobby(FollowUp::RebuildTeam);
    if (_status == MatchStatus::None || Team().Members.size() <= 1) JoinInviteRoomOrDoNothing();
    OnPostLogin();
    if (_status == MatchStatus::MatchUsers) QueryUsersInLobbyRoom();
    GuideMgr::Instance().Teaching(*this);
}

void UIHomeBattleView::RejoinBattle() {
    const auto& account = DataMgr::Instance();
    // A screen stacked over the page, opened while the account was on its way, would keep the loading from starting.
    ComeToFront();
    Team().UserId = Piece(account.battleInfo->team_code, ',', 1).value_or(Team().UserId);
    BattleSimulator::Instance().RejoinUnderWay = account.battleRoomInfo->id;
    Listen(EventConst::BattleRoomJoined, *this, [this] {
        StopRoutine(kWatchRejoin);
        BattleSimulator::Instance().RejoinUnderWay.clear();
        JoinBattleRoom();
    });
    RestartRoutine(WatchRejoin(), kWatchRejoin);
    // The server may still hold the session that the player lost, until it notices the silence.
    SocketMgr::Instance().RetryWhileLoggedInElsewhere();
    BattleSimulator::Instance().JoinRoom(account.battleRoomInfo->server, account.battleRoomInfo->id);
    SetView(MatchStatus::LoadingGame);
    fillMatchLayout();
    EnableButtonObject(*buttonRefresh, false);
}

Routine UIHomeBattleView::WatchRejoin() {
    // A step counts once: the connections made again while the server still holds the old session bring nothing nearer.
    double steppedAt = Time::Now();
    SfsMgr::Step furthest = SfsMgr::Step::None;
    while (Time::Now() - std::max(steppedAt, SfsMgr::Instance().LastProgressAt()) < kRejoinSeconds) {
        co_await Seconds(1);
        if (const SfsMgr::Step reached = SfsMgr::Instance().Reached(); reached > furthest) {
            furthest = reached;
            steppedAt = Time::Now();
        }
    }
    GiveUpRejoin();
}

void UIHomeBattleView::GiveUpRejoin() {
    // A server may answer the heartbeat and nothing else.
    Log::Error("The rejoin of {} has come no nearer to the room for {} s", BattleSimulator::Instance().RejoinUnderWay,
               kRejoinSeconds);
    SocketMgr::Instance().Logout();
    // Told once: a failure on the way may have opened the dialog already. Either leads home, where the rejoin waits.
    const auto& screens = ContextMgr::Instance();
    if (screens.ViewInOpenedList(UiType::UIConfirmView) || screens.ViewIsLoading(UiType::UIConfirmView)) return;
    SfsMgr::ShowConnectionLost();
}

void UIHomeBattleView::OnRejoinOfferClick() {
    if (!_offeredRejoin || _status != MatchStatus::None) return;
    auto& account = DataMgr::Instance();
    account.battleRoomInfo = std::exchange(_offeredRejoin, nullptr);
    account.battleInfo->room_id = account.battleRoomInfo->id;
    RejoinBattle();
}

void UIHomeBattleView::ComeToFront() {
    auto& screens = ContextMgr::Instance();
    const std::vector<ContextPtr> stack = screens.ContextStack();
    for (const ContextPtr& screen : stack | std::views::reverse) {
        if (screen->ViewType == UiType::UIHomeBattleView) return;
        screens.Close(screen->ViewType);
    }
}

void UIHomeBattleView::OnPreLogin() {
    // The page is laid out whole while the account is on its way; only its buttons wait for it. The home menus stay
    // open.
    buttonBattle->Owner().Parent()->GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    EnableButtonObject(*buttonBattle, false);
    _battleLabel = buttonBattle->Owner().Get<UIText>("Label").GetText();
}

void UIHomeBattleView::ShowAccountWait(bool failed) {
    buttonBattle->Owner().Get<UIText>("Label").SetText("", failed ? "连接失败" : kAwaitingAccount);
}

void UIHomeBattleView::OnPostLogin() {
    if (_awaitingAccount) return;
    Owner().SetAnchoredPosition(Vec2(0));
    if (!_battleLabel) return;
    buttonBattle->Owner().Get<UIText>("Label").SetText("", *std::exchange(_battleLabel, std::nullopt));
    EnableButtonObject(*buttonBattle, true);
    buttonBattle->Owner().Parent()->GetOrAdd<CanvasGroup>().blocksRaycasts = true;
}

void UIHomeBattleView::OnUIHomeBattleView(bool show) {
    auto& slide = Owner().Get<TweenPlayer>();
    if (show) {
        slide.Kill();
        OnPostLogin();
    } else {
        slide.Restart();
    }
    ShowHomeBars(show && _status == MatchStatus::None);
}

void UIHomeBattleView::OnUpdateUserBoxInfo(const HomeBoxInfoVOPtr& box, bool mayOpenBox) {
    const auto& account = DataMgr::Instance();
    const HomeBoxInfoVOPtr chest = box ? box : account.homeBoxInfo;
    if (!chest || !account.userInfo()) return;
    SetShown(true, {treasureBox});
    // The streak is not in the record of the login; it follows with the rest of the account.
    const int streak = account.battleInfo ? account.battleInfo->winning_streak : 0;
    treasureBox->SetView(chest->num, streak, chest->NextFullStampSeconds());
    if (mayOpenBox) CallLater(kBoxDelaySeconds, [this] { OfferBox(); });
    crownTitle->Owner()
        .Get<Text>("text (1)")
        .SetText(fmt::format("赛季通行证 <color=#1ED076FF>{0}级</color>",
                             account.userInfo()->diamond / kGemsPerSeasonLevel));
}

}  // namespace Yoln
