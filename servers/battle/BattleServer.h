#pragma once

#include <memory>
#include <string>
#include <vector>

#include "servers/battle/BattleRoom.h"
#include "servers/zone/Zone.h"

namespace Yoln::Servers {

/// The zone that hosts the matches.
class BattleServer : public Zone {
public:
    BattleServer(int port, World& world);

    /// Opens a room for the entrants, with bots in the seats that are left.
    BattleRoom& StartMatch(MatchPlan plan);
    /// Takes over a room that was made elsewhere, under a name from `NewRoomName`.
    BattleRoom& Host(std::unique_ptr<BattleRoom> room);
    std::string NewRoomName();
    /// {"server", "roomName"}: how a client finds the room.
    Sfs::Object Directions(const BattleRoom& room) const;

    /// The match that the user is still playing, or null. Rooms last until a later `Poll`.
    BattleRoom* RoomOf(const std::string& userId) const;

    void Poll();

private:
    std::vector<std::unique_ptr<BattleRoom>> _matches;
    int _lastMatchNumber = 0;
};

}  // namespace Yoln::Servers
