/*
 * Handles invitations to another player's team, whether they come from the chat or from the
 * build's settings. JoinInviteRoom stores the invitation, which then waits until the player is in
 * the lobby; AcceptInvitationOutGame takes it out, leaves the current team if need be and asks the
 * server. The reply rebuilds the roster and the shared Team(). The entry points that go through
 * Instace do nothing, or return null or 0, while no page exists.
 */
#include <map>

#include "battle/BattleSimulator.h"
#include "core/config/records/MainLineExt.h"
#include "core/settings/GameConfig.h"
#include "core/util/Strings.h"
#include "home/page/UIHomeBattleView.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {

namespace {

using Query = std::map<std::string, std::string>;
constexpr const char* kTeamKey = "Team";

bool HaveInviteInfo(const Query& query) {
    return query.contains(kTeamKey);
}

// The order decides: once the simulator reports a battle, even RoomIsFull gives the message that
// the game has started.
std::string RefusalText(const std::string& error) {
    if (error == "InviterOffline") return "房间已关闭";
    if (error == "InviterISGaming") return "房间已开始战斗";
    if (BattleSimulator::Instance().Status() == R::BattleStatus::Battle) return "房间已开启游戏";
    return error == "RoomIsFull" ? "房间人数已满" : "未能加入战斗，邀请已过期";
}

}  // namespace

UserVoPtr UIHomeBattleView::QueryUser(const std::string& userid) {
    if (!Instace) return nullptr;
    // The simulator's users come first; the page's own members are asked only when it does not
    // know the id.
    const UserVoPtr player = BattleSimulator::Instance().QueryUser(userid);
    return player ? player : Instace->FindMember(userid);
}

int UIHomeBattleView::GetMemberSize() {
    return Instace ? static_cast<int>(Instace->matchingUsers.size()) : 0;
}

TeamVoPtr UIHomeBattleView::GetInviteTeamVO() {
    if (!Instace) return nullptr;
    // Only the leader with an unlocked room brings the sizes up to date; other members pass on
    // what Team() already holds.
    if (const MainLineExt* room = DataMgr::Instance().UnLockRoom(); room && imLeader()) {
        Team().genreSize = static_cast<int>(room->Genres().size());
        Team().roomGenreSize = room->Size;
        Team().roomSize = Instace->GetRoomSize();
    }
    // A copy, so that a caller's changes do not reach the shared Team().
    return std::make_shared<TeamVo>(Team());
}

void UIHomeBattleView::AcceptInvitationOnChat(const TeamVo& teamVo) {
    if (Instace) Instace->JoinInviteRoom(teamVo);
}

void UIHomeBattleView::JoinInviteRoomOrDoNothing() {
    const GameConfig& build = GameConfig::Instance();
    if (!build.InputTeamCode || build.InviterUserId.empty() || build.InviterCode.empty()) return;
    TeamVo invitation;
    invitation.Code = build.InviterCode;
    invitation.UserId = build.InviterUserId;
    // A room size that is not a number becomes 0 and does not stop the invitation.
    invitation.roomSize = ParseInt(build.RoomSize).value_or(0);
    // The invitation takes the form in which a launch link carries it.
    const Query query{{kTeamKey, invitation.ToBase64string()}};
    if (!HaveInviteInfo(query)) return;
    TeamVo team;
    team.FromBase64string(query.at(kTeamKey));
    JoinInviteRoom(team);
}

void UIHomeBattleView::JoinInviteRoom(const TeamVo& team) {
    // Stored before either path is taken, because AcceptInvitationOutGame reads the invitation
    // from here and not from an argument.
    _willJoinedInviteRoomQuery = team;
    Log::Info("JoinInviteRoom : {}", team.ToJson());
    if (_inLobbyRoom) return AcceptInvitationOutGame();
    LoginLobby(FollowUp::AcceptInvitation);
}

void UIHomeBattleView::AcceptInvitationOutGame() {
    // Emptied as it is read, so one invitation is accepted at most once.
    const std::optional<TeamVo> pending = std::exchange(_willJoinedInviteRoomQuery, std::nullopt);
    if (!pending || pending->UserId.empty() || pending->Code.empty()) return;
    const auto accept = [this, invitation = *pending] {
        const auto answered = [this, invitation](const MembersReply& reply) {
            OnAcceptInvitationOutGame(reply, invitation);
        };
        APIMgr::Instance().AcceptInvitationOutGame(invitation.UserId, invitation.Code, Bind(answered));
    };

    const bool sameTeam = pending->UserId == Team().UserId && pending->Code == Team().Code;
    // A player who is alone, or already belongs to the inviting team, has nothing to leave.
    // Someone in a party of three with another team leaves first, and accepts only when that has
    // been answered.
    if (matchingUsers.size() < 2 || sameTeam) return accept();
    Log::Info("LeaveCurrentTeam {},{}", Team().UserId, Team().Code);
    APIMgr::Instance().LeaveCurrentTeam(Bind([this, accept] {
        OnSfs_LeaveCurrentTeam(false);
        accept();
    }));
}

void UIHomeBattleView::OnAcceptInvitationOutGame(const MembersReply& reply, const TeamVo& invitation) {
    // The old roster goes in both outcomes: on success the reply's members replace it, and after a
    // refusal on the MatchUsers view the player is put back alone.
    matchingUsers.clear();
    if (!reply.success) {
        ToptipManager::AddAlert(RefusalText(reply.error));
        if (_status != MatchStatus::MatchUsers) return;
        AddMyself2Room();
        return fillMatchLayout();
    }

    TeamVo& team = Team();
    team.Code = invitation.Code;
    team.roomSize = invitation.roomSize;
    team.genreSize = invitation.genreSize;
    team.roomGenreSize = invitation.roomGenreSize;
    for (const LobbyMember& member : reply.members) {
        // Together with the code, this id is what AcceptInvitationOutGame later compares to
        // recognise the same team.
        if (member.role == TeamVo::ROLE_EB) team.UserId = member.userId;
        if (member.userId == MyId()) team.Role = member.role;
        OnUserInviteOrLeave(MemberOf(member), member.role == TeamVo::ROLE_EB, false);
    }
    // The match has already moved past gathering members, so the view must not be set back.
    if (_status > MatchStatus::MatchUsers) return;
    QueryUsersInLobbyRoom();
    EnterBattleMatching(true);
}

}  // namespace Yoln
