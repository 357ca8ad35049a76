#include "net/socket/SfsMgr.h"

#include <utility>

#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "core/util/TimeHelper.h"
#include "engine/host/Host.h"
#include "net/NetworkConfig.h"
#include "net/Notify.h"
#include "net/ServerConf.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/records/ChatVo.h"
#include "net/records/Wire.h"
#include "net/socket/Protocol.h"
#include "net/socket/SfsEvents.h"
#include "net/socket/SocketMgr.h"
#include "sfs/Client.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

namespace {

std::string ResponseKey(std::string_view cmd, std::int64_t stamp) {
    return fmt::format("{0}_{1}", cmd, stamp);
}

std::string_view Explain(Sfs::DisconnectReason reason) {
    switch (reason) {
        case Sfs::DisconnectReason::Idle: return "It looks like you have been idle for too much time.";
        case Sfs::DisconnectReason::Kick: return "You have been kicked by an administrator or moderator.";
        case Sfs::DisconnectReason::Ban: return "You have been banned by an administrator or moderator.";
        default: return "The reason of the disconnection is unknown.";
    }
}

/// Overwrites whatever a player's message claims about its sender with what the server knows.
void StampSender(Sfs::Object& data, const Sfs::User& sender) {
    data.Put("sender_id", sender.name);
    data.Put("sender_nickName", Wire::TryRead<std::string>(sender.variables, "nickName").value_or(""));
    data.Put("sender_avatar", Wire::TryRead<std::string>(sender.variables, "avatar").value_or(""));
}

/// Runs one send of the client. The codec refuses a message that other readers of the protocol would misread: then
/// nothing of it goes out, and the refusal is logged.
bool Sent(std::string_view message, const auto& send) {
    try {
        send();
        return true;
    } catch (const Sfs::Error& refused) {
        Log::Error("\"{}\" was not sent: {}.", message, refused.what());
        return false;
    }
}

/// Its kind, its id and where it listens.
std::string NameOf(const ServerConf& conf) {
    const NetworkConfig* network = NetworkConfig::Instance();
    const bool lobby = network && std::ranges::any_of(network->LobbyConf, [&](const ServerConf& each) {
                           return each.Host == conf.Host && each.SocketPort == conf.SocketPort;
                       });
    return fmt::format("{} server {} at {}:{}", lobby ? "lobby" : "battle", conf.Id, conf.Host, conf.SocketPort);
}

/// A link that carries a frame brings some of its bytes at least this often, though not at every frame of the game.
constexpr double kStillArrivingSeconds = 1;

double GameSeconds() {
    return Time::Now();
}

}  // namespace

bool SfsMgr::IsConnected() const {
    return _sfs && _sfs->IsConnected();
}

Sfs::RoomPtr SfsMgr::LastJoinedRoom() const {
    return _sfs ? _sfs->LastJoinedRoom() : nullptr;
}

void SfsMgr::CreateClient(const ServerConf& conf) {
    Host::SetRunInBackground(true);
    // Game time, so that a spell without frames counts against neither the handshake nor the server's silence.
    const auto gameTime = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(Time::Now()));
    };
    // Every client is logged in by `SocketMgr`, whose heartbeat keeps a reply awaited.
    _sfs = std::make_shared<Sfs::Client>(gameTime, SocketMgr::kSilenceLimit);
    _serverName = NameOf(conf);
    _sfs->Connect(conf.Host, conf.SocketPort);
}

void SfsMgr::Login(const LoginMgr& loginMgr, const std::string& zoneName, const std::string& userPassword) {
    if (!IsConnected()) return Dispatch(EventConst::LoginFailed, {.errorMessage = "Not connected."});
    // One that is not sent ends as an unanswered one does.
    Sent("login", [&] { _sfs->Login(loginMgr.UserId(), userPassword, zoneName); });
}

void SfsMgr::JoinRoom(const std::string& roomName, const std::string& roomPasswd, JoinCallback finished) {
    _joinRoomFinished = std::move(finished);
    if (!IsConnected()) return Notify(_joinRoomFinished, false, "Not connected.");
    if (!Sent("join", [&] { _sfs->JoinRoom(roomName, roomPasswd); })) Notify(_joinRoomFinished, false, "Not sent.");
}

void SfsMgr::Disconnect() {
    _responseDic.clear();
    _refusedRequests.clear();
    if (_sfs) _sfs->Disconnect();
    Host::SetRunInBackground(false);
}

void SfsMgr::SendExtensionRequest(const std::string& cmd, Sfs::Object obj, ReplyCallback finished) {
    if (_sfs) Request(cmd, obj, Sfs::kNoRoom, std::move(finished));
}

void SfsMgr::SendRoomRequest(const std::string& cmd, Sfs::Object obj, ReplyCallback finished) {
    if (const Sfs::RoomPtr room = LastJoinedRoom()) Request(cmd, obj, room->id, std::move(finished));
}

void SfsMgr::Request(const std::string& cmd, Sfs::Object obj, int roomId, ReplyCallback finished) {
    // A request without a callback takes a key too, or its reply could be mistaken for that of the next one.
    std::int64_t stamp = TimeHelper::Timestamp();
    while (_responseDic.contains(ResponseKey(cmd, stamp))) ++stamp;
    if (Sent(cmd, [&] { _sfs->SendExtension(cmd, obj.Put("ts", stamp), roomId); })) {
        _responseDic.emplace(ResponseKey(cmd, stamp), std::move(finished));
    } else if (finished) {
        // Its reply would never come: the one who asked hears of a failure, as from a reply without data.
        _refusedRequests.push_back(std::move(finished));
    }
}

void SfsMgr::Send(const Sfs::Message& request) {
    if (_sfs) Sent(fmt::format("message {}", static_cast<int>(request.id)), [&] { _sfs->Send(request); });
}

bool SfsMgr::InRoomOfGroup(std::string_view group) const {
    const Sfs::RoomPtr room = LastJoinedRoom();
    return room && room->group == group;
}

void SfsMgr::SendBattleRoomChat(const ChatVo& chatVo) {
    if (!InRoomOfGroup(APIMgr::GROUP_SIMULATE)) return;
    Sent(Protocol::PublicChat, [&] { _sfs->SendPublicMessage(Protocol::PublicChat, chatVo.ToSfsObject()); });
}

void SfsMgr::SendMatchRoomChat(const ChatVo& chatVo) {
    if (!InRoomOfGroup(APIMgr::GROUP_LOBBY)) return;
    SendRoomRequest(Protocol::Cmd_SendMessageToTeam, {{"code", Protocol::BuildCode()}, {"chat", chatVo.ToSfsObject()}});
}

void SfsMgr::SendWorldChat(const ChatVo& chatVo) {
    if (!InRoomOfGroup(APIMgr::GROUP_LOBBY)) return;
    Sent(Protocol::WorldChat, [&] { _sfs->SendPublicMessage(Protocol::WorldChat, chatVo.ToSfsObject()); });
}

void SfsMgr::ShowConnectionLost() {
    const auto goHome = [] { SceneMgr::Instance().Switch2HomeScene(); };
    ContextMgr::Instance().Open<UIConfirmExitContext>(i18n::_("connection_lost"), "", goHome, goHome);
}

void SfsMgr::Update() {
    // Answered in the update, as replies are, and so never inside the call that asked.
    for (const ReplyCallback& refused : std::exchange(_refusedRequests, {})) {
        Guarded("SfsMgr", [&] { Notify(refused, std::nullopt); });
    }
    // A callback may replace the client: this keeps the old one alive, and the rest of its events unhandled.
    const std::shared_ptr<Sfs::Client> pumped = _sfs;
    const double now = GameSeconds();
    const double updatedBefore = std::exchange(_updatedAt, now);
    if (!pumped) return;
    const auto heardBefore = pumped->LastByteAt();
    pumped->Poll();
    while (_sfs == pumped) {
        const std::optional<Sfs::Event> event = pumped->NextEvent();
        if (!event) break;
        NoteProgress(*event);
        Guarded("SfsMgr", [&] { std::visit([this](const auto& happened) { Handle(happened); }, *event); });
    }
    // What is left unread once every whole frame has been taken is a frame on its way.
    if (!pumped->IsReceivingFrame()) return;
    // Before the login the client bounds each exchange itself; counted, the bytes of a refusal that comes slowly, at
    // each login asked for again, would keep a rejoin waiting for as long as the server refuses.
    if (pumped->LastByteAt() != heardBefore && pumped->MySelf()) _progressAt = now;
    const double heardAt = std::chrono::duration<double>(pumped->LastByteAt()).count();
    if (now - heardAt < kStillArrivingSeconds) _busySeconds += now - updatedBefore;
}

SfsMgr::Step SfsMgr::Reached() const {
    if (!_sfs) return Step::None;
    if (_sfs->LastJoinedRoom()) return Step::InRoom;
    if (_sfs->MySelf()) return Step::LoggedIn;
    if (_sfs->IsConnected()) return Step::Connected;
    return _sfs->IsLinked() ? Step::Linked : Step::None;
}

void SfsMgr::NoteProgress(const Sfs::Event& event) {
    // A connection made or ended, a refusal and a heartbeat reply bring nothing nearer.
    const auto* reply = std::get_if<Sfs::ExtensionResponseEvent>(&event);
    const bool progress =
        std::holds_alternative<Sfs::LoginEvent>(event) || std::holds_alternative<Sfs::RoomJoinEvent>(event) ||
        std::holds_alternative<Sfs::RoomVariablesEvent>(event) || std::holds_alternative<Sfs::MessageEvent>(event) ||
        (reply && reply->cmd != Protocol::Cmd_Heartbeat);
    if (progress) _progressAt = GameSeconds();
}

void SfsMgr::OnDestroy() {
    MonoSingleton::OnDestroy();
    Disconnect();
    _sfs.reset();
}

void SfsMgr::Handle(const Sfs::ConnectionEvent& event) {
    Dispatch(event.success ? EventConst::ConnectSuccess : EventConst::ConnectFailed, event);
}

void SfsMgr::Handle(const Sfs::ConnectionLostEvent& event) {
    _sfs.reset();
    const std::string reason(Sfs::ToString(event.reason));
    Log::Error("Connection to the {} lost; reason is: {}", _serverName, reason);
    if (!event.detail.empty()) Log::Error("{}", event.detail);
    if (event.reason != Sfs::DisconnectReason::Manual) {
        Log::Info("An unexpected disconnection occurred.\n{}", Explain(event.reason));
        ShowConnectionLost();
    }
    Dispatch(EventConst::ConnectLost, reason);
}

void SfsMgr::Handle(const Sfs::LoginEvent& event) {
    Dispatch(EventConst::LoginSuccess, event);
}

void SfsMgr::Handle(const Sfs::LoginErrorEvent& event) {
    Dispatch(EventConst::LoginFailed, event);
}

void SfsMgr::Handle(const Sfs::RoomJoinEvent&) {
    Notify(_joinRoomFinished, true, "");
}

void SfsMgr::Handle(const Sfs::RoomJoinErrorEvent& event) {
    Notify(_joinRoomFinished, false, event.errorMessage);
}

void SfsMgr::Handle(const Sfs::RoomVariablesEvent& event) {
    Dispatch(EventConst::RoomVariablesUpdate, event);
}

void SfsMgr::Handle(const Sfs::ExtensionResponseEvent& event) {
    const auto stamp = Wire::TryRead<std::int64_t>(event.params, "ts");
    if (!stamp) return;
    // Taken out first, because the callback may clear the table.
    auto waiting = _responseDic.extract(ResponseKey(event.cmd, *stamp));
    if (waiting) Notify(std::move(waiting.mapped()), Wire::TryRead<Sfs::Object>(event.params, "data"));
}

void SfsMgr::Handle(const Sfs::MessageEvent& event) {
    // Only private and public messages carry the game's pushes; it has no use for the other kinds.
    if (event.kind != Sfs::ChatKind::Private && event.kind != Sfs::ChatKind::Public) return;
    std::optional<Sfs::Object> data = event.data;
    if (const Sfs::UserPtr sender = event.sender; sender && !sender->name.starts_with(NPC_NAME_PREFIX)) {
        const bool isChat = event.message == Protocol::PublicChat || event.message == Protocol::WorldChat;
        // Anything else from another player would be a forgery: "Matched" could name a server of their own.
        if (!isChat && sender->name != LoginMgr::Instance().UserId()) {
            return Log::Error("Dropped the message \"{}\" from the player {}.", event.message, sender->name);
        }
        if (data && (isChat || event.kind == Sfs::ChatKind::Public)) StampSender(*data, *sender);
        if (data && isChat) data->Put("0", sender->name);
    }
    SfsEvents::DispatchMessage(event.message, data);
}

}  // namespace Yoln
