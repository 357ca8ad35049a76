#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "net/ServerConf.h"
#include "sfs/Events.h"

namespace Yoln {

/// Brings the player onto one game server, and keeps the heartbeat going while they are there.
class SocketMgr final : public MonoSingleton<SocketMgr> {
public:
    /// Game time between heartbeats, each of which awaits a reply.
    static constexpr std::chrono::seconds kHeartbeatPeriod{15};
    /// How long a server may send nothing before its connection counts as lost. A live server answers a heartbeat
    /// within a period, or two if it is slow, so it never stays quiet for three.
    static constexpr std::chrono::seconds kSilenceLimit = 3 * kHeartbeatPeriod;

    /// Connects and logs in to the server's zone, then calls back. While a connection stands it does nothing and never
    /// calls back. No `conf` counts as a failed connection, which shows the dialog that leads home.
    void Login(const std::optional<ServerConf>& conf, std::function<void()> loginFinished);
    /// `Login` to the lobby that players meet in.
    void LoginToLobby(std::function<void()> loginFinished);
    void Logout();
    /// Until the next login or `Logout`, a login that the server refuses because it still holds an old session of the
    /// player, one that has gone quiet and that it will soon end, is asked for again instead of failing. Only a rejoin,
    /// which bounds its own wait, asks for this.
    void RetryWhileLoggedInElsewhere() { _retryWhileLoggedIn = true; }

    /// The latest heartbeat's round trip; 0 until the first.
    std::int64_t DelayMs = 0;

    /// How soon a login refused for an old session is asked for again: soon enough to find the place free within
    /// moments of the server's ending that session, and seldom enough not to crowd a server that is still catching up.
    static constexpr double kLoggedInRetrySeconds = 2;

private:
    void OnConnectFailed();
    void OnLoginFailed(const Sfs::LoginErrorEvent& refusal);
    void OnLoggedIn();
    Routine Heartbeat();

    std::function<void()> _loginFinished;
    std::optional<ServerConf> _conf;
    bool _retryWhileLoggedIn = false;
    std::int64_t _sTime = 0;  // when the latest heartbeat was sent
    std::int64_t _rTime = 0;  // when the latest reply came
    std::string _zoneName;
    std::string _userPassword;
};

}  // namespace Yoln
