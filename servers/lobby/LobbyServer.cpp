#include "servers/lobby/LobbyServer.h"

namespace Yoln::Servers {

LobbyServer::LobbyServer(int port, World& world, BattleServer& battles)
    : Zone(port, world, "1"), _hall(world, battles) {
    On("Cmd_UpdateUserDetail", std::bind_front(&LobbyServer::UpdateUserDetail, this));
    Open(_hall);
}

void LobbyServer::Poll() {
    Receive();
    _hall.Update();
    Flush();
}

/// A client that believes in a team which is gone gets a new code too.
Sfs::Object LobbyServer::UpdateUserDetail(const std::string& userId, const Sfs::Object& params) {
    SetProfile(userId, params);
    const Team* team = _hall.AllTeams().Find(userId);
    const bool isNew = !team || params.GetOr("refreshCode", false);
    if (isNew) team = &_hall.FoundTeam(userId);
    return {{"refreshCode", isNew}, {"code", team->code}, {"role", team->RoleOf(userId)}};
}

}  // namespace Yoln::Servers
