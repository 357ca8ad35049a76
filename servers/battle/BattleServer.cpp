/*
 * Owns the battle rooms from their opening until they are abandoned. StartMatch fills a plan with
 * bots and passes the new room to Host, and each Poll takes in messages, updates the rooms, drops
 * the finished ones and sends what has gathered.
 */
#include "servers/battle/BattleServer.h"

#include <fmt/format.h>

#include "servers/tables/Queries.h"

namespace Yoln::Servers {

BattleServer::BattleServer(int port, World& world) : Zone(port, world, "2") {
    On("Cmd_UpdateUserDetailToBattle", [this](const std::string& userId, const Sfs::Object& params) {
        SetProfile(userId, params);
        return Sfs::Object{{"success", true}};
    });
}

BattleRoom& BattleServer::StartMatch(MatchPlan plan) {
    // The size from the settings must replace the room type before the loop below reads how many
    // seats to fill.
    if (const auto size = _world.settings.match.roomSize) plan.roomType = RoomTypeOfSize(_world.tables, *size).id;
    while (std::ssize(plan.entrants) < _world.tables.roomTypes.Get(plan.roomType).size) {
        plan.entrants.push_back(Entrant::NewBot(_world, plan.entrants));
    }
    return Host(std::make_unique<BattleRoom>(_world, NewRoomName(), std::move(plan)));
}

BattleRoom& BattleServer::Host(std::unique_ptr<BattleRoom> room) {
    Open(*room);
    // The rooms live behind pointers, so this reference stays valid when the list grows.
    return *_matches.emplace_back(std::move(room));
}

std::string BattleServer::NewRoomName() {
    return fmt::format("Match{}", ++_lastMatchNumber);
}

Sfs::Object BattleServer::Directions(const BattleRoom& room) const {
    return {{"server", Description()}, {"roomName", room.Name()}};
}

BattleRoom* BattleServer::RoomOf(const std::string& userId) const {
    const auto found = std::ranges::find_if(_matches, [&](const auto& room) { return room->AwaitsReturnOf(userId); });
    return found == _matches.end() ? nullptr : found->get();
}

void BattleServer::Poll() {
    Receive();
    for (auto& room : _matches) {
        room->Update();
        if (!room->IsAbandoned()) continue;
        Close(*room);
        room.reset();
    }
    // Erasing inside the loop would invalidate it, and RoomOf dereferences the entries, so emptied
    // slots go right after it.
    std::erase(_matches, nullptr);
    Flush();
}

}  // namespace Yoln::Servers
