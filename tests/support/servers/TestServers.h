#pragma once

#include <functional>
#include <optional>
#include <string>

#include "servers/LocalServers.h"
#include "servers/zone/Zone.h"

namespace Yoln::Servers {

/// All the local servers inside a test's process: on free loopback ports, with accounts in memory, on the test's
/// clock. Call `Poll` once a frame.
///
///     TestServers servers([&] { return now; });
///     servers.Options().veterans = true;                 // else a new account starts in the tutorial
///     servers.Options().match = {.mode = 7, .startingHp = 4};
///     servers.RefuseNext("openBox");
///     servers.Options().linkBytesPerSecond = 450;       // a slow link to the game servers
///     EXPECT_EQ(servers.AccountOf(userId).gold, 500);
///
/// The lobby's bots keep quiet unless `Options().sociableBots` is set. The time zone is `Options().utcOffset`.
class TestServers {
public:
    explicit TestServers(Clock clock, std::uint64_t seed = 1);

    /// Does nothing while the servers are stopped.
    void Poll();
    /// As if the program were killed: connections, teams and matches are lost and the accounts stay.
    void Stop();
    /// Starts again on the same ports.
    void Start();

    /// "http://127.0.0.1:PORT"; the remote files are under this and a slash.
    std::string ApiBase() const;
    int LobbyPort() const { return _world.settings.lobbyPort; }
    int BattlePort() const { return _world.settings.battlePort; }
    /// The JSON array of a network configuration, with lobby "1".
    const std::string& LobbyList() const { return _lobbyList; }

    /// Changes take effect with the next login, room or poll.
    Settings& Options() { return _world.settings; }

    /// Requests are named as in `Faults`: "openBox", "Cmd_BuyCard", `Faults::kZoneLogin`.
    void RefuseNext(const std::string& request) { _world.faults.Plan(request, Fault::Refuse); }
    void GarbleNext(const std::string& request) { _world.faults.Plan(request, Fault::Garble); }
    void SpoilNext(const std::string& request, Fault fault) { _world.faults.Plan(request, fault); }
    int RequestCount(const std::string& request) const { return _world.faults.Count(request); }
    void Cut(const std::string& userId, Sfs::DisconnectReason reason = Sfs::DisconnectReason::Unknown);
    /// Leaves the user's connection to whichever game server they are on open, but carrying nothing that can be read.
    void Stall(const std::string& userId, Zone::Stall how = Zone::Stall::Silence);
    /// Lets go the replies held back from the user by `Fault::Hold`.
    void ReleaseHeld(const std::string& userId);
    /// Drops every packet to and from the battle server while it is unreachable; see `Zone::SetReachable`.
    void SetBattleServerReachable(bool reachable);

    /// Makes the account that a device will log in to, so that it can be changed first. Returns its user id.
    std::string AddNewcomer(const std::string& openId);
    std::string AddVeteran(const std::string& openId);
    /// The account as it is stored now. Throws when there is none.
    Account AccountOf(const std::string& userId) const;
    void ChangeAccount(const std::string& userId, const std::function<void(Account&)>& change);
    /// Moves the account along the main line, forwards or back, to the first room of 4, 6 or 8 players.
    void UnlockRoomSize(const std::string& userId, int size);

    /// The tables, the passwords and the store of accounts.
    World& Shared() { return _world; }
    /// The lobby, with its bots, and the battle rooms. Throws while the servers are stopped.
    LocalServers& Running() { return _servers.value(); }

private:
    World _world;
    std::optional<LocalServers> _servers;
    std::string _lobbyList;
};

}  // namespace Yoln::Servers
