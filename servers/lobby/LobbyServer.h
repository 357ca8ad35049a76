#pragma once

#include "servers/lobby/LobbyRoom.h"
#include "servers/zone/Zone.h"

namespace Yoln::Servers {

/// The zone of lobby "1", with its one room.
class LobbyServer : public Zone {
public:
    LobbyServer(int port, World& world, BattleServer& battles);

    LobbyRoom& Hall() { return _hall; }
    void Poll();

private:
    Sfs::Object UpdateUserDetail(const std::string& userId, const Sfs::Object& params);

    LobbyRoom _hall;
};

}  // namespace Yoln::Servers
