/*
 * Answers the lobby's commands and ties teams, the bounty queue and the bots to the battle server.
 * The constructor binds each command to a method, which returns the reply; `Require` refuses a
 * request by throwing. Team searches are only marked by `Match`; `Update` later finds one that is
 * due, and `StartMatch` and `SendToMatch` turn it into a match. Joining a team or starting a
 * search takes the user out of the bounty queue, and joining that queue takes them out of their
 * team.
 */
#include "servers/lobby/LobbyRoom.h"

#include "servers/accounts/Inventory.h"
#include "servers/battle/TutorialRoom.h"
#include "servers/common/Refused.h"
#include "servers/tables/Queries.h"

namespace Yoln::Servers {
namespace {

using Sfs::Array;

constexpr int kCapacity = 200;
constexpr Duration kSearchTime = 2s;
/// When other people are in the lobby, they get time to press the button too.
constexpr Duration kSearchTimeInCompany = 8s;

Sfs::Object Success() {
    return {{"success", true}};
}

}  // namespace

LobbyRoom::LobbyRoom(World& world, BattleServer& battles)
    : Room("Lobby", "LOBBY", kCapacity),
      _world(world),
      _battles(battles),
      _teams(world, *this),
      _bounty(world, *this, battles),
      _bots(world, *this, _teams) {
    On("Cmd_QueryUsersInLobbyRoom", &LobbyRoom::QueryUsersInLobbyRoom);
    On("Cmd_AcceptInvitationOutGame", &LobbyRoom::AcceptInvitation);
    On("Cmd_LeaveCurrentTeam", &LobbyRoom::LeaveCurrentTeam);
    On("Cmd_KickFromTeam", &LobbyRoom::KickFromTeam);
    On("Cmd_UpdateUserStatus", &LobbyRoom::UpdateUserStatus);
    On("Cmd_SetRoomSize", &LobbyRoom::SetRoomSize);
    On("Cmd_SyncUserScene", &LobbyRoom::SyncUserScene);
    On("Cmd_SendMessageToTeam", &LobbyRoom::SendMessageToTeam);
    On("Cmd_Match", &LobbyRoom::Match);
    On("Cmd_CreateGuideRoom", &LobbyRoom::CreateGuideRoom);
    On("Cmd_MatchBountyMode", &LobbyRoom::MatchBountyMode);
}

Team& LobbyRoom::FoundTeam(const std::string& userId) {
    return _teams.Found(Entrant::OfAccount(_world, userId), _world.accounts.Find(userId).value().standing.scene);
}

// Founds a team for a user who has none, so even a plain query through here can change the teams.
Team& LobbyRoom::TeamOf(const std::string& userId) {
    Team* team = _teams.Find(userId);
    return team ? *team : FoundTeam(userId);
}

Team& LobbyRoom::TeamLedBy(const std::string& userId) {
    Team& team = TeamOf(userId);
    Require(team.LeaderId() == userId, "only the leader may do that");
    return team;
}

// One member who is away or still playing holds up the whole team. Any status but `Away` passes;
// being `Ready` is not demanded here.
Team& LobbyRoom::TeamReadyToMatch(const std::string& userId) {
    Team& team = TeamLedBy(userId);
    for (const Member& member : team.members) {
        Require(member.status != MemberStatus::Away, "a member is away");
        Require(!_battles.RoomOf(member.userId), "a member is still in a match");
    }
    return team;
}

// A user whose seat was kept by `OnLeft` finds the old team again here; anyone else gets a new
// one.
void LobbyRoom::OnEntered(const std::string& userId) {
    Team& team = TeamOf(userId);
    // The last match may have unlocked a larger room.
    if (team.LeaderId() == userId) team.roomType = _world.accounts.Find(userId).value().standing.scene;
    _teams.SetStatus(userId, team.StatusOnArrival(userId));
    _bots.OnEntered(userId);
}

void LobbyRoom::OnLeft(const std::string& userId) {
    _bounty.Leave(userId);
    const Team* team = _teams.Find(userId);
    // The count includes the user, so it takes more than one for another person to remain. Someone
    // with two bots counts 1 and leaves the team; someone with one friend counts 2 and keeps the
    // seat, marked as away.
    const bool hasFriends = team && std::ranges::count(team->members, false, &Member::isBot) > 1;
    hasFriends ? _teams.SetStatus(userId, MemberStatus::Away) : _teams.Leave(userId);
}

void LobbyRoom::OnChat(const std::string& userId, const Object& chat) {
    if (chat.Contains("t")) _bots.OnRecruitmentPost(userId);
}

void LobbyRoom::Update() {
    _bots.Update();
    _bounty.Update();
    // Starts at most one match per call; other teams that are due wait for the next.
    const auto due = std::ranges::find_if(_teams.All(), [this](const Team& team) {
        // More users in the lobby than people in this team means that somebody else is there. With
        // 3 present, a team of two people and a bot searches for 8 s; with only those two present,
        // for 2 s.
        const bool inCompany = UserCount() > std::ranges::count(team.members, false, &Member::isBot);
        return team.matchingSince &&
               _world.Now() >= *team.matchingSince + (inCompany ? kSearchTimeInCompany : kSearchTime);
    });
    if (due != _teams.All().end()) StartMatch(*due);
}

// Fills the room greedily, in the order of the team list, with searching teams of the same room
// type; these need not have waited their full time. With 8 seats and a first team of 3, others of
// 4, 2 and 1 are tried against 5 free seats: the 4 fit, the 2 do not fit in the last seat, and the
// 1 does. Seats left over are not filled here.
void LobbyRoom::StartMatch(Team& first) {
    std::vector<Team*> teams{&first};
    auto freeSeats = _world.tables.roomTypes.Get(first.roomType).size - std::ssize(first.members);
    for (Team& other : _teams.All()) {
        const bool fits = other.roomType == first.roomType && std::ssize(other.members) <= freeSeats;
        if (&other == &first || !other.matchingSince || !fits) continue;
        teams.push_back(&other);
        freeSeats -= std::ssize(other.members);
    }
    SendToMatch(teams, MatchKind::Ordinary);
}

// Expects at least one team, all of the same room type, since the plan takes its type from the
// first.
void LobbyRoom::SendToMatch(const std::vector<Team*>& teams, MatchKind kind) {
    MatchPlan plan{.kind = kind, .roomType = teams.front()->roomType};
    for (const Team* team : teams) {
        // Depends on the member's own team, so a lone player who was merged with others is not
        // marked as being in one.
        for (const Member& member : team->members) plan.entrants.emplace_back(member).inTeam = team->members.size() > 1;
    }
    // The match must exist before the teams are told, because the directions lead to its room.
    const Object directions = _battles.Directions(_battles.StartMatch(std::move(plan)));
    for (Team* team : teams) {
        _teams.Tell(*team, "Matched", directions);
        _teams.SendOff(*team);
    }
}

Sfs::Object LobbyRoom::QueryUsersInLobbyRoom(const std::string& userId, const Object& params) {
    const auto& members = TeamOf(userId).members;
    Array users;
    for (const std::string& id : params.Get<Array>("userIds").ToVector<std::string>()) {
        const auto member = std::ranges::find(members, id, &Member::userId);
        const bool isMember = member != members.end();
        // A team member counts as in the room unless away; for anyone else, presence in the lobby
        // decides.
        users.Add(Object{{"userId", id}, {"inRoom", isMember ? member->status != MemberStatus::Away : IsPresent(id)}});
    }
    // The client takes the reply to mean "present but not ready", so the true statuses follow it.
    for (const Member& member : members) {
        Push(userId, "UserStatusChanged", {{"userId", member.userId}, {"status", static_cast<int>(member.status)}});
    }
    return {{"users", users}};
}

/// The reasons for a refusal are words that the client knows.
Sfs::Object LobbyRoom::AcceptInvitation(const std::string& userId, const Object& params) {
    const auto& inviterId = params.Get<std::string>("inviterId");
    Team* team = _teams.Find(inviterId);
    Require(!_battles.RoomOf(inviterId), "InviterISGaming");
    // The lines below use `team` unchecked, which works because a failed `Require` does not
    // return.
    Require(team && team->members.front().status != MemberStatus::Away, "InviterOffline");
    Require(team->code == params.Get<std::string>("code"), "InvitationExpired");
    // Accepting again from within the same team skips the joining and its checks, so it still gets
    // the member list when the team is full or searching.
    if (team != _teams.Find(userId)) {
        Require(!_battles.RoomOf(userId), "StillInAMatch");
        Require(!team->matchingSince, "InviterISGaming");
        Require(!_teams.IsFull(*team), "RoomIsFull");
        _bounty.Leave(userId);
        _teams.Join(*team, Entrant::OfAccount(_world, userId));
    }
    const auto toWire = [&](const Member& member) { return member.ToWire().Put("role", team->RoleOf(member.userId)); };
    return {{"success", true}, {"msg", ""}, {"error", ""}, {"members", Array::From(team->members, toWire)}};
}

Sfs::Object LobbyRoom::LeaveCurrentTeam(const std::string& userId, const Object&) {
    _bounty.Leave(userId);
    _teams.Leave(userId);
    return Success();
}

Sfs::Object LobbyRoom::KickFromTeam(const std::string& userId, const Object& params) {
    const auto& targetId = params.Get<std::string>("userId");
    const Team& team = TeamLedBy(userId);
    // A target without a team gives a null pointer, which differs from `&team` and is refused as
    // well. Leaders cannot kick themselves.
    Require(targetId != userId && _teams.Find(targetId) == &team, "not a member of the team");
    _teams.Kick(targetId);
    return Success();
}

Sfs::Object LobbyRoom::UpdateUserStatus(const std::string& userId, const Object& params) {
    const auto status = static_cast<MemberStatus>(params.Get<int>("status"));
    // The cast accepts whatever number the client sent, so the range is tested before the status
    // is used.
    Require(status >= MemberStatus::None && status <= MemberStatus::Ready, "no such status");
    _teams.SetStatus(userId, status);
    return Success();
}

Sfs::Object LobbyRoom::SetRoomSize(const std::string& userId, const Object& params) {
    const Tables& tables = _world.tables;
    Team& team = TeamLedBy(userId);
    const int size = params.Get<int>("size");
    const int unlocked = tables.roomTypes.Get(_world.accounts.Find(userId).value().standing.scene).size;
    const bool exists = std::ranges::count(tables.roomTypes, size, &RoomTypeRow::size) > 0;
    // The size must be one that the tables have, no larger than the leader has unlocked and no
    // smaller than the team. With 6 unlocked and 3 members, 4 passes if a room type has it, while
    // 8 and 2 are refused.
    Require(exists && size <= unlocked && size >= std::ssize(team.members), "not a usable size");
    team.roomType = RoomTypeOfSize(tables, size).id;
    return Success();
}

Sfs::Object LobbyRoom::SyncUserScene(const std::string& userId, const Object& params) {
    _world.accounts.Update(userId,
                           [&](Account& account) { ChooseBackground(account, params.Get<std::string>("scene")); });
    return Success();
}

Sfs::Object LobbyRoom::SendMessageToTeam(const std::string& userId, const Object& params) {
    // Only the text comes from the request; the message around it is built from the sender's
    // account.
    const auto& text = params.Get<Object>("chat").Get<std::string>("1");
    _teams.Tell(TeamOf(userId), "PublicChat", Entrant::OfAccount(_world, userId).Chat(text));
    _bots.OnTeamChat(userId);
    return Success();
}

// Starting takes the leader and a team that passes `TeamReadyToMatch`; stopping is not limited to
// the leader here. The search itself ends in `Update`.
Sfs::Object LobbyRoom::Match(const std::string& userId, const Object& params) {
    if (params.Get<bool>("match")) {
        Team& team = TeamReadyToMatch(userId);
        _bounty.Leave(userId);
        _teams.StartMatching(team);
    } else {
        _teams.StopMatching(TeamOf(userId), userId);
    }
    return Success().Put("msg", "");
}

Sfs::Object LobbyRoom::CreateGuideRoom(const std::string& userId, const Object& params) {
    const auto kind = static_cast<MatchKind>(params.Get<int>("type"));
    if (kind == MatchKind::Tutorial) {
        auto room = std::make_unique<TutorialRoom>(_world, _battles.NewRoomName(), Entrant::OfAccount(_world, userId));
        // The user goes in alone and gets the directions in this reply, whereas a guided match
        // sends them to the team as "Matched".
        return _battles.Directions(_battles.Host(std::move(room)));
    }
    Require(kind == MatchKind::Guided, "no such tutorial room");
    Team& team = TeamReadyToMatch(userId);
    _bounty.Leave(userId);
    // Starts at once with this team alone, without a search or other teams.
    SendToMatch({&team}, kind);
    return Success();
}

Sfs::Object LobbyRoom::MatchBountyMode(const std::string& userId, const Object&) {
    Require(!_battles.RoomOf(userId), "still in a match");
    // Comes before leaving the team: when `Join` refuses, it throws, and the user still has the
    // team.
    const Array members = Array::From(_bounty.Join(userId), std::mem_fn(&Entrant::ToWire));
    _teams.Leave(userId);
    return Success().Put("members", members);
}

}  // namespace Yoln::Servers
