#pragma once

#include <map>
#include <string>

#include "servers/common/Timers.h"
#include "servers/lobby/Teams.h"

namespace Yoln::Servers {

/// The bots that make the lobby feel inhabited. Tests call the first four operations to stage an encounter; the
/// bots come to them by themselves only when the settings make them sociable.
class LobbyBots {
public:
    LobbyBots(World& world, Room& lobby, Teams& teams) : _world(world), _lobby(lobby), _teams(teams) {}

    /// A bot says something in the world channel.
    void Chat(const std::string& text);
    /// A bot founds a team for the user's kind of room and shows them its recruitment post. It starts matching once
    /// its guests are ready, kicks one who dawdles, and disbands after a while. Returns the bot's id.
    std::string Recruit(const std::string& userId);
    /// A bot joins the user's team and gets ready; kept waiting for long, it goes away and then leaves.
    /// Returns the bot's id, or nothing when the team takes no more.
    std::optional<std::string> JoinTeamOf(const std::string& userId);
    /// A bot of the user's team says something to the team; nothing when no bot is in it.
    void TeamChat(const std::string& userId, const std::string& text);

    void OnEntered(const std::string& userId);
    void OnRecruitmentPost(const std::string& userId);
    void OnTeamChat(const std::string& userId);
    void Update();

private:
    void After(Duration delay, std::function<void()> action);
    void KeepRecruiting(const std::string& userId, int visit);
    void Lead(const std::string& botId, Time foundedAt, Time aloneUntil);

    World& _world;
    Room& _lobby;
    Teams& _teams;
    Timers _timers;
    Time _nextChat;
    /// How often each user has entered, which tells the timers of an earlier visit that they are stale.
    std::map<std::string, int> _visits;
};

}  // namespace Yoln::Servers
