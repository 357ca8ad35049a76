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

/// Notices name their pictures by the default port; this points them at the port that is really in use.
void Readdress(std::string& text, int port) {
    const std::string written = fmt::format("//127.0.0.1:{}/", Settings().httpPort);
    for (std::size_t at = 0; (at = text.find(written, at)) != text.npos; ++at) {
        text.replace(at, written.size(), fmt::format("//127.0.0.1:{}/", port));
    }
}

}  // namespace

struct LocalServers::Parts {
    explicit Parts(World& world)
        : settings(world.settings),
          remoteFiles(world.settings.assets / "remote"),
          battle(Listen<BattleServer>(world.settings.battlePort, world)),
          lobby(Listen<LobbyServer>(world.settings.lobbyPort, world, battle)),
          api(world, lobby.Hall().AllTeams(), battle),
          http(Listen<HttpHost>(world.settings.httpPort, std::bind_front(&Parts::Answer, this))) {}

    HttpReply Answer(const HttpRequest& request) {
        if (request.method == "POST") return api.Answer(request);
        HttpReply reply = ServeFile(remoteFiles, request.path);
        if (request.path.ends_with(".json")) Readdress(reply.body, http.Port());
        return reply;
    }

    const Settings& settings;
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
    _parts->http.SetHolding(_parts->settings.accountsSilent);
    _parts->http.Poll();
}

int LocalServers::HttpPort() const {
    return _parts->http.Port();
}

int LocalServers::MostRequestsLeftUnanswered(const std::string& path) const {
    return _parts->http.MostHeld(path);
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
