#pragma once

#include <string>

#include "servers/lobby/BountyQueue.h"
#include "servers/lobby/LobbyBots.h"
#include "servers/lobby/Teams.h"

namespace Yoln::Servers {

/// The room "Lobby": the commands for teams and matching, and the search that turns teams into matches.
class LobbyRoom : public Room {
public:
    LobbyRoom(World& world, BattleServer& battles);

    Teams& AllTeams() { return _teams; }
    LobbyBots& Bots() { return _bots; }
    /// A team of one under a new code, for the kind of room that the account has unlocked.
    Team& FoundTeam(const std::string& userId);

    void Update();

private:
    using Object = Sfs::Object;

    void OnEntered(const std::string& userId) override;
    void OnLeft(const std::string& userId) override;
    void OnChat(const std::string& userId, const Object& chat) override;

    /// The user's team, founded now if they have none.
    Team& TeamOf(const std::string& userId);
    /// The user's team, provided that they lead it.
    Team& TeamLedBy(const std::string& userId);
    /// The team that the user leads, provided that all its members are free to play.
    Team& TeamReadyToMatch(const std::string& userId);
    /// Starts a match for a team and for the other searching teams that fit in with it.
    void StartMatch(Team& first);
    /// Opens a room for these teams, of the first one's type, and sends them there.
    void SendToMatch(const std::vector<Team*>& teams, MatchKind kind);

    Object QueryUsersInLobbyRoom(const std::string& userId, const Object& params);
    Object AcceptInvitation(const std::string& userId, const Object& params);
    Object LeaveCurrentTeam(const std::string& userId, const Object& params);
    Object KickFromTeam(const std::string& userId, const Object& params);
    Object UpdateUserStatus(const std::string& userId, const Object& params);
    Object SetRoomSize(const std::string& userId, const Object& params);
    Object SyncUserScene(const std::string& userId, const Object& params);
    Object SendMessageToTeam(const std::string& userId, const Object& params);
    Object Match(const std::string& userId, const Object& params);
    Object CreateGuideRoom(const std::string& userId, const Object& params);
    Object MatchBountyMode(const std::string& userId, const Object& params);

    World& _world;
    BattleServer& _battles;
    Teams _teams;
    BountyQueue _bounty;
    LobbyBots _bots;
};

}  // namespace Yoln::Servers
