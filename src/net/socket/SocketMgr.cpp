/*
 * Carries a login from one bus event to the next. `Login` stores the server, zone and password,
 * registers the listeners and has `SfsMgr` open a connection; the connect event then sends the
 * zone login. Success tells the caller and starts the heartbeat routine, while a refusal closes
 * the connection and leads either to another attempt or to the connection-lost dialog. `Logout`
 * stops the heartbeat, the waiting attempt and the listeners before it disconnects.
 */
#include "net/socket/SocketMgr.h"

#include "core/events/EventMgr.h"
#include "core/util/TimeHelper.h"
#include "net/NetworkConfig.h"
#include "net/Notify.h"
#include "net/login/LoginMgr.h"
#include "net/socket/Protocol.h"
#include "net/socket/SfsMgr.h"

namespace Yoln {

namespace {

constexpr std::string_view kHeartbeat = "Heartbeat";
constexpr std::string_view kLoginAgain = "LoginAgain";

}  // namespace

void SocketMgr::Login(const std::optional<ServerConf>& conf, std::function<void()> loginFinished) {
    if (SfsMgr::Instance().IsConnected()) return;
    const NetworkConfig* network = NetworkConfig::Instance();
    // Checked before anything is stored or listened for, so a missing configuration leaves the
    // previous login's data in place.
    if (!conf || !network) return OnConnectFailed();

    _loginFinished = std::move(loginFinished);
    _conf = conf;
    _zoneName = conf->ZoneName;
    _userPassword = network->ZonePassword;
    // Every time, because the home scene clears the bus.
    Listen(EventConst::ConnectFailed, Owner(), [this] { OnConnectFailed(); });
    Listen(EventConst::ConnectSuccess, Owner(),
           [this] { SfsMgr::Instance().Login(LoginMgr::Instance(), _zoneName, _userPassword); });
    Listen(EventConst::ConnectLost, Owner(), [this] { StopRoutine(kHeartbeat); });
    Listen(EventConst::LoginFailed, Owner(), [this](const Sfs::LoginErrorEvent& refusal) { OnLoginFailed(refusal); });
    Listen(EventConst::LoginSuccess, Owner(), [this] { OnLoggedIn(); });
    SfsMgr::Instance().CreateClient(*conf);
}

void SocketMgr::LoginToLobby(std::function<void()> loginFinished) {
    const NetworkConfig* network = NetworkConfig::Instance();
    Login(network ? network->QueryLobbyById(NetworkConfig::kMainLobby) : std::nullopt, std::move(loginFinished));
}

void SocketMgr::Logout() {
    StopRoutine(kHeartbeat);
    // A retry still waiting would otherwise open a new connection after the logout.
    CancelCalls(kLoginAgain);
    _retryWhileLoggedIn = false;
    UnlistenAll(Owner());
    SfsMgr::Instance().Disconnect();
    _zoneName.clear();
    _userPassword.clear();
}

void SocketMgr::OnConnectFailed() {
    _retryWhileLoggedIn = false;
    Log::Error("Connect failed.");
    SfsMgr::ShowConnectionLost();
}

void SocketMgr::OnLoginFailed(const Sfs::LoginErrorEvent& refusal) {
    Log::Error("Login failed. Refused with code {}: {}", static_cast<int>(refusal.code), refusal.errorMessage);
    // Left open, the connection would make every later `Login` do nothing.
    SfsMgr::Instance().Disconnect();
    // The flag stays set through repeated refusals, so attempts go on until one logs in, a
    // connection fails or `Logout` clears it.
    if (_retryWhileLoggedIn && refusal.code == Sfs::Refusal::AlreadyLoggedIn && _conf) {
        Log::Info("The server still holds an old session of the player; logging in again in {} s",
                  kLoggedInRetrySeconds);
        // Only the client is created anew: the listeners from `Login` send the zone login again
        // once it connects.
        return CallLater(
            kLoggedInRetrySeconds, [this] { SfsMgr::Instance().CreateClient(*_conf); }, kLoginAgain);
    }
    // Nothing else waits for a server that has turned the player away: home is the way on.
    SfsMgr::ShowConnectionLost();
}

void SocketMgr::OnLoggedIn() {
    _retryWhileLoggedIn = false;
    Notify(_loginFinished);
    RestartRoutine(Heartbeat(), kHeartbeat);
}

Routine SocketMgr::Heartbeat() {
    const auto onReply = Bind([this](const std::optional<Sfs::Object>&) {
        _rTime = TimeHelper::Timestamp();
        DelayMs = _rTime - _sTime;
    });
    while (true) {
        // The wait comes first, so the first ping leaves 15 s after the login, not at once.
        co_await Seconds(std::chrono::duration<double>(kHeartbeatPeriod).count());
        _sTime = TimeHelper::Timestamp();
        if (SfsMgr& sfs = SfsMgr::Instance(); sfs.IsConnected()) {
            sfs.SendExtensionRequest(Protocol::Cmd_Heartbeat, {{"msg", "ping"}}, onReply);
        }
    }
}

}  // namespace Yoln
