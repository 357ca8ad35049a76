/*
 * Runs the local servers around a `World` that outlives them. The world keeps the settings,
 * accounts, tables and planned faults, while the servers themselves sit in an optional that `Stop`
 * empties and `Start` fills again. The remaining methods either edit the stored accounts, which
 * works while the servers are stopped too, or pass a disturbance on to the running servers.
 */
#include "support/servers/TestServers.h"

#include <fmt/format.h>

#include "servers/accounts/NewAccounts.h"
#include "servers/accounts/Progress.h"
#include "servers/battle/BattleServer.h"
#include "servers/lobby/LobbyServer.h"
#include "servers/tables/Queries.h"

namespace Yoln::Servers {

// Port 0 lets the system choose a free port, so that several test processes can run side by side.
TestServers::TestServers(Clock clock, std::uint64_t seed)
    : _world({.httpPort = 0,
              .lobbyPort = 0,
              .battlePort = 0,
              .assets = "build/assets",
              .seed = seed,
              .sociableBots = false},
             std::move(clock)) {
    Start();
}

void TestServers::Poll() {
    if (_servers) _servers->Poll();
}

void TestServers::Stop() {
    _servers.reset();
}

void TestServers::Start() {
    if (_servers) return;
    _servers.emplace(_world);
    // The ports actually bound are written back over the zeros, so the next `Start` asks for the
    // same ones and a client can find the servers again.
    Options().httpPort = _servers->HttpPort();
    Options().lobbyPort = _servers->Lobby().Port();
    Options().battlePort = _servers->Battle().Port();
    _lobbyList = fmt::format("[{}]", _servers->Lobby().Description());
}

std::string TestServers::ApiBase() const {
    return fmt::format("http://127.0.0.1:{}", _world.settings.httpPort);
}

void TestServers::Cut(const std::string& userId, Sfs::DisconnectReason reason) {
    Running().Cut(userId, reason);
}

// Both servers are told, since the caller doesn't say which one the user is on.
void TestServers::ReleaseHeld(const std::string& userId) {
    Running().Lobby().ReleaseHeld(userId);
    Running().Battle().ReleaseHeld(userId);
}

void TestServers::Stall(const std::string& userId, Zone::Stall how) {
    Running().Lobby().StallConnection(userId, how);
    Running().Battle().StallConnection(userId, how);
}

void TestServers::SetBattleServerReachable(bool reachable) {
    Running().Battle().SetReachable(reachable);
}

std::string TestServers::AddNewcomer(const std::string& openId) {
    return _world.accounts.Add(MakeNewcomer(_world, openId)).userId;
}

std::string TestServers::AddVeteran(const std::string& openId) {
    return _world.accounts.Add(MakeVeteran(_world, openId)).userId;
}

// Returns a copy: edits to it are not stored. Use `ChangeAccount` for those.
Account TestServers::AccountOf(const std::string& userId) const {
    return _world.accounts.Find(userId).value();
}

void TestServers::ChangeAccount(const std::string& userId, const std::function<void(Account&)>& change) {
    _world.accounts.Update(userId, change);
}

void TestServers::UnlockRoomSize(const std::string& userId, int size) {
    const Tables& tables = _world.tables;
    const std::string& roomType = RoomTypeOfSize(tables, size).id;
    // The first row of the main line that unlocks this room type. There may be none, in which case
    // the account is left at zero points.
    const auto step = std::ranges::find(tables.mainLine, roomType, &MainLineRow::unlock);
    ChangeAccount(userId, [&](Account& account) {
        // Starting from zero makes the result independent of earlier progress, which is what
        // allows moving back: with 500 points before and a step worth 300, the 300 are added to 0,
        // not to 500.
        account.points = 0;
        account.standing.scene = roomType;
        if (step != tables.mainLine.end()) AddPoints(tables, account, PointsFor(tables, *step));
    });
}

}  // namespace Yoln::Servers
