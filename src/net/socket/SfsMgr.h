#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "sfs/Events.h"

namespace Yoln {

namespace Sfs {
class Client;
}

class LoginMgr;
struct ChatVo;
struct ServerConf;

/// Owns the one connection to a game server. It matches replies to their requests, and turns everything else that
/// arrives into events: those of the connection in `EventConst`, pushed messages in `SfsEvents`.
///
/// Reply and join callbacks run inside the manager's update, before that frame's events, and may disconnect or connect.
class SfsMgr final : public MonoSingleton<SfsMgr> {
public:
    /// Takes the reply's "data", if it has any.
    using ReplyCallback = std::function<void(const std::optional<Sfs::Object>&)>;
    using JoinCallback = std::function<void(bool joined, const std::string& errorMessage)>;

    /// Users with such a name are the server's own.
    static constexpr std::string_view NPC_NAME_PREFIX = "Administrator_";

    bool IsConnected() const;
    /// Null outside a room.
    Sfs::RoomPtr LastJoinedRoom() const;

    /// Replaces the client with a new one; the outcome is "ConnectSuccess" or "ConnectFailed". A server that stays
    /// quiet for `SocketMgr::kSilenceLimit` loses it, as if it had closed.
    void CreateClient(const ServerConf& conf);
    /// The outcome is "LoginSuccess" or "LoginFailed".
    void Login(const LoginMgr& loginMgr, const std::string& zoneName, const std::string& userPassword);
    /// Leaves the last room. The callback stays set, and hears of every later join until it is replaced.
    void JoinRoom(const std::string& roomName, const std::string& roomPasswd, JoinCallback finished);
    void SetJoinRoomFinishedAction(JoinCallback finishedAction) { _joinRoomFinished = std::move(finishedAction); }
    /// Sends what is queued and closes. Callbacks that still wait for a reply are never called.
    void Disconnect();

    /// A request to the zone, stamped with "ts". Without a client nothing is sent or called back. One that the client
    /// refuses to send is logged, and its callback hears in the next update, without data.
    void SendExtensionRequest(const std::string& cmd, Sfs::Object obj, ReplyCallback finished = {});
    /// The same to the last joined room; nothing without one.
    void SendRoomRequest(const std::string& cmd, Sfs::Object obj, ReplyCallback finished = {});
    void Send(const Sfs::Message& request);

    /// Each does nothing from the wrong kind of room: the first needs a battle room, the others the lobby.
    void SendBattleRoomChat(const ChatVo& chatVo);
    void SendMatchRoomChat(const ChatVo& chatVo);
    void SendWorldChat(const ChatVo& chatVo);

    /// When, in game seconds, the connection last came nearer to what is awaited from it: the bytes of a frame that is
    /// arriving once logged in, a login, a join, a reply other than the heartbeat's, a message or a change of the room.
    /// A slow server makes progress; one that answers only the heartbeat, or refuses, does not. 0 before any.
    double LastProgressAt() const { return _progressAt; }
    /// How far the connection has come on its way into a room: each step is one exchange further than the one before.
    enum class Step { None, Linked, Connected, LoggedIn, InRoom };
    Step Reached() const;
    /// Game seconds, summed over the run, in which the bytes of an unfinished frame were arriving. A reply sent
    /// meanwhile waits behind that frame, however soon the server answered.
    double BusySeconds() const { return _busySeconds; }

    /// The dialog for a connection that failed or broke; both its buttons lead home.
    static void ShowConnectionLost();

private:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { Disconnect(); }

    void Request(const std::string& cmd, Sfs::Object obj, int roomId, ReplyCallback finished);
    bool InRoomOfGroup(std::string_view group) const;

    void Handle(const Sfs::ConnectionEvent& event);
    void Handle(const Sfs::ConnectionLostEvent& event);
    void Handle(const Sfs::LoginEvent& event);
    void Handle(const Sfs::LoginErrorEvent& event);
    void Handle(const Sfs::RoomJoinEvent& event);
    void Handle(const Sfs::RoomJoinErrorEvent& event);
    void Handle(const Sfs::RoomVariablesEvent& event);
    void Handle(const Sfs::ExtensionResponseEvent& event);
    void Handle(const Sfs::MessageEvent& event);

    void NoteProgress(const Sfs::Event& event);

    std::shared_ptr<Sfs::Client> _sfs;
    /// How the log names the client's server.
    std::string _serverName;
    double _progressAt = 0;
    double _busySeconds = 0;
    double _updatedAt = 0;
    std::map<std::string, ReplyCallback> _responseDic;  // by command and stamp
    std::vector<ReplyCallback> _refusedRequests;        // answered as failed in the next update
    JoinCallback _joinRoomFinished;
};

}  // namespace Yoln
