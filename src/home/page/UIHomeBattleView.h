#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "net/records/TeamVo.h"
#include "net/records/UserVo.h"
#include "net/socket/SfsEvents.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class HomeTreasureBox;
class ChatHub;
class UIText;
struct ExtraMode;
struct Hero;
struct HomeBattleRoomVO;
struct HomeBoxInfoVO;

/// The first page of the home screen, and the whole lobby: team room, matching, hero choice, mode vote and loading.
/// It stays up while the battle scene loads and is closed when the match begins. There is a source file for each
/// concern.
class UIHomeBattleView final : public OneShotView {
public:
    /// In the order in which a match passes through them.
    enum class MatchStatus {
        None,              ///< the idle page
        MatchUsers,        ///< the team room, also while matching
        MathUserFinish,    ///< the battle room is full
        MatchSelectHeros,  ///< the hero choice
        LoadingGame,       ///< the vote and the loading bar
    };

    /// Said while the account is on its way.
    static constexpr std::string_view kAwaitingAccount = "连接中…";

    /// The live page.
    static inline Ref<UIHomeBattleView> Instace;

    static void Describe(Fields<UIHomeBattleView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

    MatchStatus Status() const { return _status; }
    /// Enters a state and lays out every widget for it. Kills every running tween.
    void SetView(MatchStatus viewId);
    /// Shows the loading bar for the tutorial battle, and calls back when it is full.
    void PlayGuideLoading(std::function<void()> loadingFinished);

    // For the chat. Each does nothing, or answers nothing, while no page is alive.

    /// A player of the battle room, or else of the team.
    static UserVoPtr QueryUser(const std::string& userid);
    static int GetMemberSize();
    /// The team as a recruit post describes it.
    static TeamVoPtr GetInviteTeamVO();
    static void AcceptInvitationOnChat(const TeamVo& teamVo);

private:
    /// Why the lobby is being joined.
    enum class FollowUp { None, Battle, RebuildTeam, AcceptInvitation, BountyRoom };
    /// As the lobby numbers them; `UserVo::Status` holds the number as text.
    enum class MemberStatus { None, InRoom, Away, Ready };
    /// Whether the server is told of a change.
    enum class Tell { Nobody, Server };

    static constexpr int kSeats = 8;
    static constexpr std::string_view kSeatRefresh = "fillMatchLayout";
    /// The tint of the frame around a hero or a mode that is not the chosen one.
    static constexpr Color kUnselected{0, 0, 0, 0.39f};

    // UIHomeBattleView.cpp: life cycle, first entry and the idle page's buttons.
    void OnCreate() override;
    void OnDestroy() override;
    void OnMessage(std::string_view name, const std::string& argument) override;
    void OnSlideFromScreenLeft() override { OnButtonbackClick(); }
    void RegisterListeners();
    void RequestAccount();
    void OnAccountFailed();
    void OnAccountArrived();
    /// Closes the dialog that told of the failure, unless the player has.
    void CloseAccountFailure();
    /// What the main button says while the account is awaited: that it is, or that the last request failed.
    void ShowAccountWait(bool failed);
    void StartGame();
    void RejoinBattle();
    Routine WatchRejoin();
    void GiveUpRejoin();
    void OnRejoinOfferClick();
    /// Closes the screens stacked over the page.
    void ComeToFront();
    void OnPreLogin();
    void OnPostLogin();
    void OnUIHomeBattleView(bool show);
    void OnUpdateUserBoxInfo(const std::shared_ptr<HomeBoxInfoVO>& box, bool mayOpenBox);
    void BindButtons();
    /// Most buttons of the page pass themselves here.
    void OnBtnClick(const std::any& button);
    void OfferBox() const;
    static void OpenBoxView();

    // UIHomeBattleViewStates.cpp: what each state shows.
    void SetStatus(MatchStatus next);
    void SetSceneLabel();
    void ShowIdlePage();
    void ShowTeamRoom();
    void OnTeamRoomShown(ButtonObject& mainButton);
    void ShowLoading();
    void PlayMatchSelectHerosAnimation();
    void PlayBattleBannerAnimation();
    /// The banner under the page, made from the confirm button on first use.
    Node& Banner(Ref<Node>& banner, std::string_view name, Node& parent, float width);
    /// On the idle page, the banner that brings the player back into a match whose rejoin did not get through.
    void ShowRejoinOffer();
    void UpdateChatHubPosition();
    void ShowHomeBars(bool show) const;
    Node& Block() const;
    static void KillAllTweens();
    static void EnableButtonObject(ButtonObject& button, bool enable);
    static void SetGray(Node& root, bool gray);
    static void DoLayoutFade(Node& layout, float fade, float time, float delay = 0);

    // UIHomeBattleViewTeam.cpp: the lobby, the team and invitations.
    static std::string MyId();
    static TeamVo& Team();
    static bool isLeader(const std::string& userId) { return Team().UserId == userId; }
    static bool imLeader() { return Team().Role == TeamVo::ROLE_EB && isLeader(MyId()); }
    static bool HasStatus(const UserVo& user, MemberStatus wanted);
    static UserVoPtr MemberOf(const LobbyMember& member);
    static bool HasTicket();
    static void AskForTickets(std::function<void()> playAnyway);
    static void CloseConfirm();
    UserVoPtr FindMember(const std::string& userId) const;
    UserVoPtr myUserVOinMatch() const { return FindMember(MyId()); }
    bool imReady() const;
    int GetRoomSize() const;
    void LoginLobby(FollowUp afterJoinLobbyDo);
    void OnUserDetailUpdated(const UserDetailReply& reply);
    void JoinLobbyRoomFinished(bool success, const std::string& msg);
    void OnButtonBattleClick();
    void OnReadyClick();
    void EnterBattleMatching(bool addMySef);
    void AddMyself2Room();
    void OnUserInviteOrLeave(const UserVoPtr& userVo, bool inviter, bool leave);
    void DoUpdateUserStatus(const std::string& userid, MemberStatus newStatus, Tell tell);
    void SetViewByInATeam();
    void QueryUsersInLobbyRoom();
    void RemoveMember(const std::string& userId);
    void OnMatchUserItemKickClick(const std::string& userId);
    void OnButtonbackClick();
    void OnBackConfirmed();
    void OnSfs_LeaveCurrentTeam(bool disconnect);
    void ReturnToIdle();
    void OnSfs_AcceptInvitation(const InvitationAccepted& push);
    void OnSfs_TeamMemberJoined(const LobbyMember& push);
    void OnSfs_UserStatusChanged(const MemberStatusChanged& push);
    void OnSfs_KickUserFromTeam(const MemberKicked& push);
    void OnSfs_TeamDisbanded(const TeamEnded& push);

    // UIHomeBattleViewInvitations.cpp
    void JoinInviteRoomOrDoNothing();
    void JoinInviteRoom(const TeamVo& team);
    void AcceptInvitationOutGame();
    void OnAcceptInvitationOutGame(const MembersReply& reply, const TeamVo& invitation);

    // UIHomeBattleViewSeats.cpp
    static std::vector<UserVoPtr> RoomPlayers();
    std::vector<UserVoPtr> Seats() const;
    void fillMatchLayout();
    void SetTeamButtons(const std::vector<UserVoPtr>& seats);
    void FillSeat(Node& seat, const UserVo& user, int index);
    bool SeatIsWaiting(const UserVo& user) const;

    // UIHomeBattleViewMatching.cpp: from the Match button to the hand-off.
    void OnButtonmatchClick(bool byPlayer);
    void OnConfirmStartMatching();
    Routine MatchCountDown(int countDown, bool sendMatch);
    void OnMatchCountDownOver(bool sendMatch);
    static void SendMatch(bool match);
    void OnButtoncancelClick(Tell tell);
    void OnSfs_MatchStart(const MatchingChanged& push);
    void OnSfs_CancelMatch(const Sfs::Object& push);
    void OnSfs_Matched(const BattleRoomTicket& push);
    void OnMatchingUsersSync();
    bool IsAllReady() const;
    void JoinBattleRoom();
    Routine LoadingBattleScene();
    void OnHomeLoadingProgress(int percent);
    Tween FillLoadingBar(float fill, float perSecond);
    Routine WaitBattleReadyTime();
    void ShowBattleSimulator();

    // UIHomeBattleViewHeroes.cpp: the hero choice.
    void OnUpdateCountDown(int seconds);
    void fillHeroLayout();
    void FillHeroItem(Node& item, const Hero& conf);
    static bool IsVipOnly(const std::string& heroId);
    /// The choice is open and the player has no hero yet.
    bool IsChoosingHero() const;
    void OnSelectHero(const Hero& conf);
    void OnButtonRefreshClick();
    /// Lets the player choose again, unless the choice has closed meanwhile.
    void OnHeroConfirmRefused();
    void UpdateRHButton(bool enable);
    void OnButtonRHClick();
    /// A refresh that fails gives back its count and its free turn.
    void OnHeroPoolRefreshed(const HeroPoolReply& reply, int counterBefore, bool freeBefore);
    /// A reroll that was refused or given up may be made again.
    void GiveRerollBack(int counterBefore, bool freeBefore);
    /// Shows the pool, the count and the props of a reroll that the server made.
    void ShowDealt(const HeroPoolReply& reply);
    /// Shows the hero offer and the count of rerolls that the server holds.
    void ShowPool(const std::vector<std::string>& pool, int times);
    /// Asks the server for the offer, after a reroll whose outcome is not known.
    void ShowServersPool();
    /// Shows the hero that the server took, after a confirmation whose outcome is not known, or lets the player
    /// confirm again when it took none.
    void ShowServersHero();
    /// Asks the server for the player's record, and hands it on while the player is still choosing a hero: null when
    /// it cannot be read.
    void AskServersRecord(std::function<void(const UserVoPtr& fresh)> show);
    void fillGenresLayout();

    // UIHomeBattleViewVote.cpp
    Routine VoteModeCountDown();
    void OnVoteUpdateEvent();
    void FetchVoteStatus();
    void SetVoteModeLayout();
    void FillModeItem(Node& item, int index);
    void onModeItemClick(int index);
    void OnButtonVoteClick();

    // UIHomeBattleViewBounty.cpp
    bool isBountyRoom() const { return _afterJoinLobbyDo == FollowUp::BountyRoom; }
    void SetItemBountyUnlockButton();
    void TweenFadeOutBountyBtn();
    void EnterBountyRoom();
    void OnMatchUserItemClick(int index);
    void SetBounty_Ready();
    void OnBountyReadyClick();
    void MatchBountyModeFinished(const MembersReply& reply);
    void AddToBountyQueue(const LobbyMember& member, std::string_view source);
    void OnSfs_AnyBodyJoinTheBounty(const LobbyMember& push);
    void OnSfs_AnyBodyLeaveTheBounty(const LobbyMember& push);
    Routine BountyRoomMatching();
    void PayBountyEntry();

    // The idle page.
    Ref<ButtonObject> buttonBattle, buttonTask, crownTitle, crownNew, btnMail, btnRank, btnBounty;
    Ref<ButtonObject> btnSocial, btnSocialClose, btnQQun, btnKefu, btnGames;
    Ref<HomeTreasureBox> treasureBox;
    Ref<Node> newbeCrown, scene;
    /// The scene can only be seen, not chosen: the arrows stay hidden.
    Ref<Image> scenePre, sceneNext, sceneImage;
    Ref<UIText> sceneName;
    // The team room.
    Ref<Node> matchLayout, status;
    Ref<ChatHub> chatHubuIHomeBattleView;
    Ref<ButtonObject> buttonmatch, btnReady, buttoncancel, buttonback, btnInvite, Bounty_Ready;
    Ref<Text> statusInfo, statusTip;
    // The hero choice, the vote and loading. `buttonRefresh` confirms the hero; `bottonRH` deals new ones.
    Ref<Node> heroLayout, heoItem, genres, genresValid, genresInvalid, modeLayout, emptyRaycast;
    Ref<ButtonObject> buttonRefresh, bottonRH, btnVote;
    Ref<Text> textVote;
    Ref<Image> loadingProgress;
    // Where the block of seats stands in each step.
    Ref<Node> layoutPosMatch, layoutPosHero, layoutPosMode;

    MatchStatus _status = MatchStatus::None;
    FollowUp _afterJoinLobbyDo = FollowUp::None;
    bool _inLobbyRoom = false;  // stays set after the move to the battle server
    bool _matched = false;
    bool _EnterView = true;
    bool _awaitingAccount = false;
    bool _askingAccount = false;
    bool _accountFailureTold = false;
    std::weak_ptr<BaseContext> _accountFailureDialog;
    /// The main button's own label, while it tells of the wait instead.
    std::optional<std::string> _battleLabel;
    std::vector<UserVoPtr> matchingUsers;
    bool ticketCheck = false;  // the player has been told once that they have no tickets
    std::optional<TeamVo> _willJoinedInviteRoomQuery;

    std::string selectHeroId;
    int refreshCounter = 0;  // -1 while a refresh is unanswered
    int _refreshPrice = 1;
    bool freeRefresh = true;
    int mySelectMode = -1;
    std::vector<const ExtraMode*> _listMode;
    std::vector<int> voted;
    int bountySeat = 0;
    bool _bountyEntryDue = false;

    // Where the template puts the panels that rise into place.
    Vec2 anchorMatchLayout{0};
    float _genresY = 0;
    float _heroLayoutY = 0;
    Ref<Node> _rejoinBanner;
    Ref<Node> _rejoinOffer;
    /// The match that the player may go back into at a tap, once its rejoin has failed.
    std::shared_ptr<HomeBattleRoomVO> _offeredRejoin;
    Tween _loadingProgressTweener;
};

}  // namespace Yoln
