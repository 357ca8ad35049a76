#pragma once

#include <memory>
#include <string>

#include "servers/World.h"
#include "sfs/Message.h"

namespace Yoln::Servers {

class BattleServer;
class LobbyServer;

/// The account server with its remote files, the lobby and the battle server, on one thread and on the loopback
/// address. Teams and running matches live here; accounts live in the world.
class LocalServers {
public:
    /// Listens on the ports of the world's settings. Throws, naming the port, when one is in use.
    explicit LocalServers(World& world);
    ~LocalServers();

    /// Answers what has arrived and moves teams and matches on to the world's present time. Never blocks.
    void Poll();

    int HttpPort() const;
    /// The most requests for the path, "/api/game/getDetail" say, that the account server has left unanswered at one
    /// time while silent.
    int MostRequestsLeftUnanswered(const std::string& path) const;
    LobbyServer& Lobby();
    BattleServer& Battle();

    /// Closes the user's connection to whichever game server they are on. Only idle, kick and ban are told to them.
    void Cut(const std::string& userId, Sfs::DisconnectReason reason);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Yoln::Servers
