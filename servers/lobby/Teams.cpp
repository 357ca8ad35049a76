/*
 * Moves people between teams and pushes the news to the members. A person is looked up by scanning
 * the teams, and founding or joining first takes them out of their old team, so that nobody ends
 * up in two. Pushes go to the members of that moment, so their place before or after a change
 * decides who hears of it. Teams sit in a list, so references to the others survive when one is
 * erased.
 */
#include "servers/lobby/Teams.h"

namespace Yoln::Servers {

Team* Teams::Find(const std::string& userId) {
    // `as_const` picks the other overload; without it this one would call itself forever.
    return const_cast<Team*>(std::as_const(*this).Find(userId));
}

const Team* Teams::Find(const std::string& userId) const {
    const auto found = std::ranges::find_if(
        _teams, [&](const Team& team) { return std::ranges::count(team.members, userId, &Member::userId) > 0; });
    return found == _teams.end() ? nullptr : &*found;
}

bool Teams::IsFull(const Team& team) const {
    return std::ssize(team.members) >= _world.tables.roomTypes.Get(team.roomType).size;
}

Team& Teams::Found(const Entrant& leader, const std::string& roomType) {
    Leave(leader.userId);
    return _teams.emplace_back(Team{NewCode(), roomType, {Member{leader, MemberStatus::Ready}}});
}

void Teams::Join(Team& team, const Entrant& newcomer) {
    Leave(newcomer.userId);
    // Pushed before the newcomer is added, so only the earlier members get it; `TeamMemberJoined`
    // below reaches the newcomer too.
    Tell(team, "AcceptInvitation", {{"status", "IN"}, {"userId", newcomer.userId}, {"member", newcomer.ToWire()}});
    team.members.push_back({newcomer});
    Tell(team, "TeamMemberJoined", {{"userId", newcomer.userId}});
}

void Teams::Leave(const std::string& userId) {
    Team* team = Find(userId);
    if (!team) return;
    if (userId == team->LeaderId()) {
        Tell(*team, "TeamDisbanded", {{"code", NewCode()}, {"showTip", true}}, userId);
        return Erase(*team);
    }
    Tell(*team, "AcceptInvitation", {{"status", "OUT"}, {"userId", userId}}, userId);
    Remove(*team, userId);
}

void Teams::Kick(const std::string& userId) {
    Team* team = Find(userId);
    if (!team || userId == team->LeaderId()) return;
    // Must come before the removal, or the kicked user would not be told.
    Tell(*team, "KickUserFromTeam", {{"userId", userId}, {"code", NewCode()}});
    Remove(*team, userId);
}

void Teams::SetStatus(const std::string& userId, MemberStatus status) {
    Team* team = Find(userId);
    if (!team) return;
    if (status == MemberStatus::Away) StopMatching(*team, userId);
    std::ranges::find(team->members, userId, &Member::userId)->status = status;
    // Not to the user: on the bounty page, being told that one is ready means being queued.
    Tell(*team, "UserStatusChanged", {{"userId", userId}, {"status", static_cast<int>(status)}}, userId);
}

void Teams::StartMatching(Team& team) {
    if (team.matchingSince) return;
    team.matchingSince = _world.Now();
    // Not to the leader, whose page would answer with another request.
    Tell(team, "Matching", {{"match", true}}, team.LeaderId());
}

void Teams::StopMatching(Team& team, const std::string& causeId) {
    // Clears and tests in one step: without a running search nothing is pushed.
    if (!std::exchange(team.matchingSince, std::nullopt)) return;
    Tell(team, "Matching", {{"match", false}}, causeId);
    if (causeId != team.LeaderId()) Tell(team, "CancelMatch", {{"userId", causeId}}, causeId);
}

void Teams::SendOff(Team& team) {
    team.matchingSince.reset();
    // Read before the bots go, since someone else may be in front afterwards. A person with three
    // bots shrinks to one member and the team is erased; two people under a person stay.
    const bool ledByBot = team.members.front().isBot;
    std::erase_if(team.members, [](const Member& member) { return member.isBot; });
    if (ledByBot || team.members.size() < 2) Erase(team);
}

void Teams::Tell(const Team& team, const std::string& message, const Sfs::Object& data, const std::string& exceptId) {
    for (const Member& member : team.members) {
        if (member.userId != exceptId) _lobby.Push(member.userId, message, data);
    }
}

std::string Teams::NewCode() {
    return std::to_string(++_lastCode);
}

void Teams::Remove(Team& team, const std::string& userId) {
    // The user must be a member, and not the last one, since a team is never empty.
    StopMatching(team, userId);
    team.members.erase(std::ranges::find(team.members, userId, &Member::userId));
}

void Teams::Erase(const Team& team) {
    _teams.remove_if([&](const Team& each) { return &each == &team; });
}

}  // namespace Yoln::Servers
