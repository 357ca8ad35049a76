#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "servers/battle/Entrant.h"
#include "servers/zone/Room.h"

namespace Yoln::Servers {

enum class MemberStatus { None, Present, Away, Ready };

struct Member : Entrant {
    MemberStatus status = MemberStatus::Present;
};

struct Team {
    static constexpr int kLeaderRole = 1;
    static constexpr int kMemberRole = 2;

    const std::string& LeaderId() const { return members.front().userId; }
    int RoleOf(const std::string& userId) const { return userId == LeaderId() ? kLeaderRole : kMemberRole; }
    /// A leader is always ready; a member has to say so.
    MemberStatus StatusOnArrival(const std::string& userId) const {
        return userId == LeaderId() ? MemberStatus::Ready : MemberStatus::Present;
    }
    std::vector<Entrant> Entrants() const { return {members.begin(), members.end()}; }

    std::string code;
    /// The `RoomTypeRow` that the team will play, whose size is also the team's limit.
    std::string roomType;
    /// Never empty; the leader comes first.
    std::vector<Member> members;
    std::optional<Time> matchingSince;
};

/// Who is in which team, and the pushes that tell its members of each change. Nobody is in two teams.
/// An operation on someone who is in no team does nothing.
class Teams {
public:
    Teams(World& world, Room& lobby) : _world(world), _lobby(lobby) {}

    Team* Find(const std::string& userId);
    const Team* Find(const std::string& userId) const;
    std::list<Team>& All() { return _teams; }
    bool IsFull(const Team& team) const;

    /// Founds a team of one; the leader leaves their old team first.
    Team& Found(const Entrant& leader, const std::string& roomType);
    /// The newcomer, who must not be in this team, leaves their old one first.
    void Join(Team& team, const Entrant& newcomer);
    /// A leader who leaves disbands the team.
    void Leave(const std::string& userId);
    void Kick(const std::string& userId);
    void SetStatus(const std::string& userId, MemberStatus status);

    /// Starts the team's search for a match.
    void StartMatching(Team& team);
    /// Stops the search, if there is one, and tells everyone but the member who is the cause.
    void StopMatching(Team& team, const std::string& causeId);
    /// The team has gone to its match. Its people stay a team for afterwards, if there are two of them under a person.
    void SendOff(Team& team);

    /// Pushes to every member but one.
    void Tell(const Team& team, const std::string& message, const Sfs::Object& data, const std::string& exceptId = "");

private:
    std::string NewCode();
    void Remove(Team& team, const std::string& userId);
    void Erase(const Team& team);

    World& _world;
    Room& _lobby;
    std::list<Team> _teams;
    int _lastCode = 1000;
};

}  // namespace Yoln::Servers
