#include "servers/LocalServers.h"

#include <fmt/format.h>

#include <system_error>

#include "servers/api/AccountApi.h"
#include "servers/battle/BattleServer.h"
#include "servers/http/RemoteFiles.h"
#include "servers/lobby/LobbyServer.h"

namespace Yoln::Servers {
namespace {

/// Constructs a server, and names its port when it cannot listen there.
template <class Server>
Server Listen(int port, auto&&... arguments) try {
    return Server(port, std::forward<decltype(arguments)>(arguments)...);
} catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
}

}  // namespace

struct LocalServers::Parts {
    explicit Parts(World& world)
        : remoteFiles(world.settings.assets / "remote"),
          battle(Listen<BattleServer>(world.settings.battlePort, world)),
          lobby(Listen<LobbyServer>(world.settings.lobbyPort, world, battle)),
          api(world, lobby.Hall().AllTeams(), battle),
          http(Listen<HttpHost>(world.settings.httpPort, std::bind_front(&Parts::Answer, this))) {}

    HttpReply Answer(const HttpRequest& request) {
        return request.method == "POST" ? api.Answer(request) : ServeFile(remoteFiles, request.path);
    }

    std::filesystem::path remoteFiles;
    BattleServer battle;
    LobbyServer lobby;
    AccountApi api;
    HttpHost http;
};

LocalServers::LocalServers(World& world) : _parts(std::make_unique<Parts>(world)) {}

LocalServers::~LocalServers() = default;

void LocalServers::Poll() {
    // The battle server goes first, so that a player who leaves a match and asks for their account is out of it.
    _parts->battle.Poll();
    _parts->lobby.Poll();
    _parts->http.Poll();
}

int LocalServers::HttpPort() const {
    return _parts->http.Port();
}

LobbyServer& LocalServers::Lobby() {
    return _parts->lobby;
}

BattleServer& LocalServers::Battle() {
    return _parts->battle;
}

void LocalServers::Cut(const std::string& userId, Sfs::DisconnectReason reason) {
    _parts->lobby.Cut(userId, reason);
    _parts->battle.Cut(userId, reason);
}

}  // namespace Yoln::Servers
