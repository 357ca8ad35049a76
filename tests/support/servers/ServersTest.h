#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <list>
#include <nlohmann/json.hpp>

#include "servers/battle/BattleServer.h"
#include "servers/http/HttpHost.h"
#include "servers/lobby/LobbyServer.h"
#include "sfs/Client.h"
#include "support/servers/TestServers.h"

namespace Yoln::Servers {

/// A base for tests that speak to the servers over their sockets, with none of the game's code.
class ServersTest : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;
    using Object = Sfs::Object;

    /// One player's connection to a game server.
    struct Peer {
        std::string userId;
        Sfs::Client client;
        /// Received and not yet awaited.
        std::deque<Sfs::Event> events;
        /// The team code that the lobby has issued.
        std::string code;
    };

    /// Its peers send no heartbeat, so their sessions are kept however quiet they are, unless a test says otherwise.
    ServersTest() { servers.Options().endSilentSessions = false; }

    /// Polls the servers and the peers without moving the clock.
    void Pump();
    /// Moves the clock in steps until the condition holds; throws when it does not within the limit.
    void RunUntil(const std::function<bool()>& condition, Duration limit = 2min);
    void Run(Duration time);

    HttpReply Http(const std::string& method, const std::string& path, const std::string& body = "");
    /// Posts to "api/game/" for a user and returns the whole envelope.
    Json Post(const std::string& userId, const std::string& endpoint, Json body = Json::object());
    /// The "data" of a request that must succeed.
    Json Api(const std::string& userId, const std::string& endpoint, Json body = Json::object());

    Peer& Connect(const std::string& userId, int port);
    Peer& LogIn(const std::string& userId, int port);
    void Join(Peer& peer, const std::string& room);
    /// Logs in to the lobby with a fresh team and joins its room.
    Peer& EnterLobby(const std::string& userId);
    /// Logs in to the battle server and joins a room; "Cmd_CreateUser" is left to the caller.
    Peer& EnterBattle(const std::string& userId, const std::string& room);

    /// Sends a command, to the peer's room when it is in one, and returns the reply's "data".
    Object Ask(Peer& peer, const std::string& command, Object params = {});
    /// Runs until a message of that name has come, and takes its data.
    Object AwaitPush(Peer& peer, const std::string& message, Duration limit = 2min);
    /// Takes every message of that name that has come by now.
    std::vector<Object> TakePushes(Peer& peer, const std::string& message);
    /// Runs until the status of the peer's room is this one.
    void AwaitStatus(Peer& peer, const std::string& status);
    static const Object& Variables(const Peer& peer) { return peer.client.LastJoinedRoom()->variables; }

    /// Runs until an event of the type has come, and takes it.
    template <class T>
    T Await(Peer& peer) {
        const auto isWanted = [](const Sfs::Event& event) { return std::holds_alternative<T>(event); };
        RunUntil([&] { return std::ranges::any_of(peer.events, isWanted); });
        const auto found = std::ranges::find_if(peer.events, isWanted);
        const T event = std::get<T>(*found);
        peer.events.erase(found);
        return event;
    }

    /// Noon of a day, in UTC.
    Time now = std::chrono::sys_days(std::chrono::June / 4 / 2025) + 12h;
    TestServers servers{[this] { return now; }};
    const Tables& tables = servers.Shared().tables;

private:
    std::list<Peer> _peers;
    std::int64_t _lastStamp = 0;
};

}  // namespace Yoln::Servers
