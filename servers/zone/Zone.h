#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "servers/World.h"
#include "servers/zone/Room.h"
#include "servers/zone/Session.h"

namespace Yoln::Servers {

/// The protocol's side of a game server: connections, logins, rooms, chat, and the routing of commands.
/// A client that breaks the protocol is cut off; a command that is malformed or refused gets an error reply.
class Zone {
public:
    static constexpr const char* kName = "Yoln";

    /// How a connection can stop carrying the server's words while it stands.
    enum class Stall {
        /// Nothing more arrives.
        Silence,
        /// A frame begins that announces more bytes than will ever come; what follows is swallowed by it.
        EndlessFrame,
    };

    /// A client that has sent nothing for this long is gone, and its session ends, so that its player can log in
    /// again. A live client sends a heartbeat every 15 s; three of them missing, and a margin for a slow link, is more
    /// than any live client keeps quiet.
    static constexpr Duration kSilenceLimit = 50s;
    /// The most that one gap between polls counts for: a server that runs polls many times a second.
    static constexpr Duration kLongestPollGap = 1s;

    int Port() const { return _listener.Port(); }
    /// The server's configuration, as the JSON text that clients are given.
    std::string Description() const;
    /// Closes a user's connection, telling them the reason when it is one that the wire can carry.
    void Cut(const std::string& userId, Sfs::DisconnectReason reason);
    /// Spoils a user's connection for good. Their requests are still read and answered, so that their leaving is seen.
    void StallConnection(const std::string& userId, Stall how);
    /// Sends the replies that were held back from the user.
    void ReleaseHeld(const std::string& userId);
    /// As if the network dropped every packet to and from this server's port: open sessions are left half open for
    /// good, and connections made meanwhile hear nothing. Reachable again, it serves new connections.
    void SetReachable(bool reachable);

protected:
    /// `id` names the server in its description. Throws `std::system_error` when the port cannot be had.
    Zone(int port, World& world, std::string id);

    /// Makes the zone answer a command that is sent to no room.
    void On(const std::string& command, Command answer);
    /// Lets users join a room, which its owner keeps alive until `Close`, or for as long as the zone is polled.
    void Open(Room& room);
    void Close(Room& room);
    /// Takes the "nickName" and "avatar" of a request as the user's variables, which other clients show in chat.
    /// Refuses them by the account server's rule (`RequireUsableProfile`).
    void SetProfile(const std::string& userId, const Sfs::Object& params);

    /// Takes in connections and handles their requests.
    void Receive();
    /// Sends the replies and pushes that are waiting.
    void Flush();

    World& _world;

private:
    Session* FindSession(const std::string& userId);
    void Read(Session& session);
    void End(Session& session);
    /// Moves bytes through the players' link, after its delay and at its rate when it has them.
    void Carry(Session& session, Sfs::Bytes received);
    void Transmit(Session& session);
    /// The bytes that a link of the set rate has carried since the last call, or none without a rate.
    std::optional<double> LinkCarried(Time& since) const;

    void Handle(Session& session, const Sfs::Message& message);
    void Handshake(Session& session);
    void Login(Session& session, const Sfs::Object& params);
    void JoinRoom(Session& session, const Sfs::Object& params);
    void Chat(Session& session, const Sfs::Object& params);
    void Extension(Session& session, const Sfs::Object& params);
    const Command* FindCommand(const Session& session, const std::string& name, int roomId) const;
    /// The fault that a test has planned for this request, which the caller carries out. Throws when it is garbage,
    /// which has been sent. A fault other than dropping is a refusal, and only a command can be dropped.
    std::optional<Fault> Spoil(Session& session, const std::string& request);

    std::string _id;
    Sfs::Listener _listener;
    std::list<Session> _sessions;
    std::map<std::string, Room*> _rooms;
    std::map<std::string, Command> _commands;
    /// Time that the zone has been polled through, which a step of the wall clock, as when it is set, does not
    /// advance by more than `kLongestPollGap`: a session's silence is counted on it.
    Duration _steadyNow{0};
    Time _polledAt;
    bool _reachable = true;
    Time _sentAt;
    Time _readAt;
    int _lastUserId = 0;
    int _lastRoomId = 0;
};

}  // namespace Yoln::Servers
