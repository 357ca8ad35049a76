/*
 * Keeps track of who is in the team and which status the members have, and leads the player into
 * and out of the lobby room. Joining is a chain of callbacks from LoginLobby through
 * OnUserDetailUpdated to JoinLobbyRoomFinished, where the follow-up stored at the start decides
 * what happens next. Membership is held twice, as records in matchingUsers and as ids in
 * Team().Members, and OnUserInviteOrLeave changes both together. Pushes from the server arrive in
 * the OnSfs_ methods, which update this data and repaint the seats or return to the idle page.
 */
#include "battle/BattleSimulator.h"
#include "core/config/records/Item.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/util/Strings.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "meta/shop/UIAskMallContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr int kTutorialRoomSize = 2;

}  // namespace

std::string UIHomeBattleView::MyId() {
    return LoginMgr::Instance().UserId();
}

TeamVo& UIHomeBattleView::Team() {
    return *LoginMgr::Instance().Team;
}

// An empty or unreadable status counts as 0, which matches how DoUpdateUserStatus stores code 0 as
// empty text.
bool UIHomeBattleView::HasStatus(const UserVo& user, MemberStatus wanted) {
    return ParseInt(user.Status).value_or(0) == static_cast<int>(wanted);
}

UserVoPtr UIHomeBattleView::MemberOf(const LobbyMember& member) {
    const auto user = std::make_shared<UserVo>();
    user->UserId = member.userId;
    user->NickName = member.nick;
    user->Avatar = member.avatar;
    return user;
}

// Returns the shared record itself, so a change to it shows in the list, or null for somebody
// outside the team.
UserVoPtr UIHomeBattleView::FindMember(const std::string& userId) const {
    const auto member = std::ranges::find(matchingUsers, userId, &UserVo::UserId);
    return member == matchingUsers.end() ? nullptr : *member;
}

bool UIHomeBattleView::imReady() const {
    const UserVoPtr me = myUserVOinMatch();
    return me && HasStatus(*me, MemberStatus::Ready);
}

// A member follows the size given by the team, where 0 means none is known. The leader, or a
// member without that size, gets the full row in a bounty room, 2 in the tutorial and otherwise
// the number the account has unlocked.
int UIHomeBattleView::GetRoomSize() const {
    if (!imLeader() && Team().roomSize != 0) return Team().roomSize;
    if (isBountyRoom()) return kSeats;
    return GuideMgr::Instance().IsGuide ? kTutorialRoomSize : DataMgr::Instance().UnLockRoomSize();
}

bool UIHomeBattleView::HasTicket() {
    return DataMgr::Instance().GetUserItem(Item::ChestTicket).Count > 0;
}

void UIHomeBattleView::AskForTickets(std::function<void()> playAnyway) {
    const auto offer = std::make_shared<UIAskMallContext>(UIAskMallContext::Section::ChestTickets);
    offer->btnName = "继续对战";
    offer->btnDesc = "对战后不会开启宝箱";
    // Declining the offer is what carries on with the battle, so playAnyway is hung on the cancel
    // button.
    offer->onCancel = std::move(playAnyway);
    ContextMgr::Instance().Push(offer);
}

void UIHomeBattleView::CloseConfirm() {
    auto& screens = ContextMgr::Instance();
    if (screens.ViewInOpenedList(UiType::UIConfirmView)) screens.Close(UiType::UIConfirmView);
}

void UIHomeBattleView::LoginLobby(FollowUp afterJoinLobbyDo) {
    // Stored before the login starts, because it is read when the last answer arrives.
    // OnBackConfirmed sets it to None, so a player who has left in between gets no follow-up.
    _afterJoinLobbyDo = afterJoinLobbyDo;
    SocketMgr::Instance().LoginToLobby(Bind([this] {
        const auto& login = LoginMgr::Instance();
        const auto& account = DataMgr::Instance();
        APIMgr::Instance().UpdateUserDetail(login.NickName, login.AvatarUrl, account.battleInfo->scene,
                                            account.battleInfo->team_code, account.battleTeamList.size() < 2,
                                            Bind([this](const UserDetailReply& reply) { OnUserDetailUpdated(reply); }));
    }));
}

void UIHomeBattleView::OnUserDetailUpdated(const UserDetailReply& reply) {
    // Without a refreshed code the present team code and role stay valid, as when a player returns
    // to a team.
    if (reply.refreshCode) {
        Team().Code = reply.code;
        Team().Role = reply.role;
    }
    Log::Error("Your userId: {} code: {}", MyId(), Team().Code);
    Dispatch(EventConst::UpdateUserInfo);
    APIMgr::Instance().JoinRoom("Lobby", Bind(std::bind_front(&UIHomeBattleView::JoinLobbyRoomFinished, this)));
}

void UIHomeBattleView::JoinLobbyRoomFinished(bool success, const std::string& msg) {
    Log::Info("JoinLobbyRoomFinished : success={0} ;  msg={1}", success, msg);
    // A failed join takes the player out of the team room if it is still open, without a report to
    // the server.
    if (!success) {
        OnPostLogin();
        if (_status == MatchStatus::MatchUsers) OnButtoncancelClick(Tell::Nobody);
        return;
    }
    _inLobbyRoom = true;
    _matched = false;
    if (_afterJoinLobbyDo == FollowUp::Battle) DoUpdateUserStatus(MyId(), MemberStatus::Ready, Tell::Server);
    if (_afterJoinLobbyDo == FollowUp::RebuildTeam) SetViewByInATeam();
    if (_afterJoinLobbyDo == FollowUp::AcceptInvitation) AcceptInvitationOutGame();
}

void UIHomeBattleView::OnButtonBattleClick() {
    // The login runs in the background while the room opens. The Ready status is sent when the
    // join has finished.
    LoginLobby(FollowUp::Battle);
    if (ticketCheck || HasTicket()) return EnterBattleMatching(true);
    AskForTickets(Bind([this] { EnterBattleMatching(true); }));
    // The question about tickets comes once; going back from the room resets the flag.
    ticketCheck = true;
}

void UIHomeBattleView::OnReadyClick() {
    // One callback for both ways: run at once with a ticket, or handed to the shop offer and run
    // when that is declined.
    const auto reportReady = Bind([this] {
        DoUpdateUserStatus(MyId(), MemberStatus::Ready, Tell::Server);
        fillMatchLayout();
    });
    if (HasTicket()) return reportReady();
    AskForTickets(reportReady);
}

void UIHomeBattleView::EnterBattleMatching(bool addMySef) {
    // The player has to be in the list before the view and the seats are built from it.
    if (addMySef) AddMyself2Room();
    SetView(MatchStatus::MatchUsers);
    fillMatchLayout();
    statusInfo->SetText("");
    statusTip->SetText(i18n::_("home_match_invite", "可以点击“+”邀请\n其他人加入房间"));
}

void UIHomeBattleView::AddMyself2Room() {
    const auto& login = LoginMgr::Instance();
    OnUserInviteOrLeave(MemberOf({MyId(), login.NickName, login.AvatarUrl}), true, false);
}

// Adds, moves or removes a member without creating duplicates. A known user keeps the existing
// record, and with it the status: in a list A, B, adding B again as inviter gives B, A, with B's
// status unchanged.
void UIHomeBattleView::OnUserInviteOrLeave(const UserVoPtr& userVo, bool inviter, bool leave) {
    const UserVoPtr known = FindMember(userVo->UserId);
    const UserVoPtr member = known ? known : userVo;
    std::erase(matchingUsers, member);
    std::erase(Team().Members, member->UserId);
    if (leave) return;
    matchingUsers.insert(inviter ? matchingUsers.begin() : matchingUsers.end(), member);
    Team().Members.push_back(member->UserId);
}

void UIHomeBattleView::DoUpdateUserStatus(const std::string& userid, MemberStatus newStatus, Tell tell) {
    const int code = static_cast<int>(newStatus);
    // The request carries no user id, so Tell::Server suits the player's own status; changes to
    // others are made with Tell::Nobody.
    if (tell == Tell::Server) APIMgr::Instance().UpdateUserStatus(code);
    if (const UserVoPtr member = FindMember(userid)) member->Status = code > 0 ? std::to_string(code) : "";
}

void UIHomeBattleView::SetViewByInATeam() {
    for (const HomeBattleTeamVO& entry : DataMgr::Instance().battleTeamList) {
        const UserVoPtr member = MemberOf({entry.user_id, entry.nick, entry.avatar});
        member->Status = std::to_string(entry.status);
        const bool leads = entry.role == TeamVo::ROLE_EB;
        if (leads) {
            // The leader's entry holds the code and the leader's id, parted by a comma: "X1,77"
            // gives code X1 and leader 77. If the second piece is missing, the present leader id
            // stays.
            Team().Code = Piece(entry.team_code, ',', 0).value_or("");
            Team().UserId = Piece(entry.team_code, ',', 1).value_or(Team().UserId);
        }
        if (entry.user_id == MyId()) Team().Role = entry.role;
        OnUserInviteOrLeave(member, leads, false);
    }
    // Spent: a later login must not ask to keep a team that has been left since.
    DataMgr::Instance().battleTeamList.clear();
    OnPostLogin();
    SetView(MatchStatus::MatchUsers);
    fillMatchLayout();
    const auto away = [](const UserVoPtr& member) { return HasStatus(*member, MemberStatus::Away); };
    if (imLeader()) EnableButtonObject(*buttonmatch, std::ranges::none_of(matchingUsers, away));
}

void UIHomeBattleView::QueryUsersInLobbyRoom() {
    std::vector<std::string> others = Team().Members;
    std::erase(others, MyId());
    // A player alone in the team has nobody to ask about.
    if (others.empty()) return;
    APIMgr::Instance().QueryUsersInLobbyRoom(
        others, Bind([this](const LobbyUsersReply& reply) {
            for (const LobbyPresence& user : reply.users) {
                // Updates the records without a repaint; the seats show it at their next fill.
                DoUpdateUserStatus(user.userId, user.inRoom ? MemberStatus::InRoom : MemberStatus::Away, Tell::Nobody);
            }
        }));
}

// The simulator has to forget the user too, because Seats would otherwise merge that player back
// in once matching has finished.
void UIHomeBattleView::RemoveMember(const std::string& userId) {
    OnUserInviteOrLeave(MemberOf({userId}), false, true);
    BattleSimulator::Instance().RemoveUser(userId);
    fillMatchLayout();
}

void UIHomeBattleView::OnMatchUserItemKickClick(const std::string& userId) {
    APIMgr::Instance().KickFromTeam(userId);
    Log::Info("Kick Out : {}", userId);
    // The seat is cleared at once, without waiting for the server's answer.
    RemoveMember(userId);
}

void UIHomeBattleView::OnButtonbackClick() {
    if (_matched || IsAllReady()) return;
    const bool queued = isBountyRoom() && imReady();
    // Leaving needs no question when nobody else is in the room and no bounty queue is running.
    if (!queued && matchingUsers.size() < 2) return OnBackConfirmed();
    ContextMgr::Instance().Open<UIConfirmExitContext>(queued ? "赏金对决队列已开始！\n确定放弃等待吗？" : "", "",
                                                      Bind([this] { OnBackConfirmed(); }));
}

void UIHomeBattleView::OnBackConfirmed() {
    _afterJoinLobbyDo = FollowUp::None;
    ticketCheck = false;
    StopAllRoutines();
    // A pending refresh would otherwise fill the seats again while the team is being left.
    CancelCalls(kSeatRefresh);
    if (!_inLobbyRoom) return ReturnToIdle();
    // Changes the local record alone; the server learns of the departure from the next call.
    DoUpdateUserStatus(MyId(), MemberStatus::InRoom, Tell::Nobody);
    APIMgr::Instance().LeaveCurrentTeam(Bind([this] { ReturnToIdle(); }));
}

// Makes the player the leader of a team of one. The sizes return to 0, so that GetRoomSize no
// longer uses those of the former team. With disconnect, the lobby flags are cleared along with
// the connection.
void UIHomeBattleView::OnSfs_LeaveCurrentTeam(bool disconnect) {
    TeamVo& team = Team();
    team.Role = TeamVo::ROLE_EB;
    team.UserId = MyId();
    team.Members = {MyId()};
    team.roomSize = team.genreSize = team.roomGenreSize = 0;
    matchingUsers.clear();
    _willJoinedInviteRoomQuery.reset();
    if (!disconnect) return;
    SfsMgr::Instance().Disconnect();
    _inLobbyRoom = _matched = false;
}

void UIHomeBattleView::ReturnToIdle() {
    _afterJoinLobbyDo = FollowUp::None;
    _bountyEntryDue = false;
    // Repeated here because a kick or a disbanded team leads to this method without passing
    // OnBackConfirmed.
    StopAllRoutines();
    OnSfs_LeaveCurrentTeam(true);
    SetView(MatchStatus::None);
}

void UIHomeBattleView::OnSfs_AcceptInvitation(const InvitationAccepted& push) {
    if (push.Left()) {
        OnUserInviteOrLeave(MemberOf({push.userId}), false, true);
        Log::Info("OnSfs_AcceptInvitation OUT:{}", push.userId);
    } else {
        OnUserInviteOrLeave(MemberOf(push.member), isLeader(push.member.userId), false);
    }
    fillMatchLayout();
}

void UIHomeBattleView::OnSfs_TeamMemberJoined(const LobbyMember& push) {
    for (const UserVoPtr& member : matchingUsers) {
        const bool leads = isLeader(member->UserId);
        // Leaves away members as they are, and of the others touches just the leader, who becomes
        // Ready, and the newcomer, who becomes InRoom. A third member who was already ready stays
        // so.
        if (HasStatus(*member, MemberStatus::Away) || (!leads && member->UserId != push.userId)) continue;
        DoUpdateUserStatus(member->UserId, leads ? MemberStatus::Ready : MemberStatus::InRoom, Tell::Nobody);
    }
    fillMatchLayout();
}

void UIHomeBattleView::OnSfs_UserStatusChanged(const MemberStatusChanged& push) {
    Log::Info("OnSfs_UserStatusChanged : UserId={0} , Status ={1}", push.userId, push.status);
    DoUpdateUserStatus(push.userId, static_cast<MemberStatus>(push.status), Tell::Nobody);
    // The status is stored in any case, but the idle page has no seats to repaint.
    if (_status > MatchStatus::None) fillMatchLayout();
}

void UIHomeBattleView::OnSfs_KickUserFromTeam(const MemberKicked& push) {
    Log::Info("OnSfs_KickUserFromTeam : {}", push.userId);
    if (push.userId != MyId()) return RemoveMember(push.userId);
    // The new code survives the return to the idle page, as the reset of the team does not touch
    // it.
    Team().Code = push.code;
    ReturnToIdle();
}

void UIHomeBattleView::OnSfs_TeamDisbanded(const TeamEnded& push) {
    Log::Error("OnSfs_TeamDisbanded : {}", Sfs::Object{{"code", push.code}, {"showTip", push.showTip}}.ToJson());
    Team().Code = push.code;
    ReturnToIdle();
    // Added after ReturnToIdle, whose SetView stops running tweens and would cut the message
    // short.
    if (push.showTip) ToptipManager::AddMessage("房间已经解散");
}

}  // namespace Yoln
