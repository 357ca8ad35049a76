#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "net/ServerConf.h"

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

    /// The latest heartbeat's round trip; 0 until the first.
    std::int64_t DelayMs = 0;

private:
    void OnConnectFailed();
    void OnLoginFailed();
    void OnLoggedIn();
    Routine Heartbeat();

    std::function<void()> _loginFinished;
    std::int64_t _sTime = 0;  // when the latest heartbeat was sent
    std::int64_t _rTime = 0;  // when the latest reply came
    std::string _zoneName;
    std::string _userPassword;
};

}  // namespace Yoln
