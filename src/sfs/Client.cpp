/*
 * Runs one server connection as a state machine that goes from idle through handshaking and
 * connected to ended, and never back. `Poll` feeds received bytes to the frame reader; `NextEvent`
 * takes whole messages from it and has `Handle` update the login, room and users before it returns
 * an event. Broken frames, overdue answers and a closed socket lead to `End`, which stores a last
 * event for `NextEvent` to hand out. The handshake's reply supplies the token, compression
 * threshold and size limit that later requests depend on.
 */
#include "sfs/Client.h"

#include <fmt/format.h>

namespace Yoln::Sfs {
namespace {

constexpr const char* kApiVersion = "1.7.15";
constexpr const char* kClientDescription = "Yoln";
/// A room counts its users in a short.
constexpr std::size_t kMaxUsers = 1 << 15;

/// What a refusal means. The protocol's own texts put the details where "{0}" stands; ours are followed by them.
std::string Describe(Refusal code, const std::vector<std::string>& details) {
    // Joins the details into one argument: "a" and "b" give "Requested Zone a, b does not exist".
    const auto standard = [&](std::string_view text) {
        return fmt::format(fmt::runtime(text), fmt::join(details, ", "));
    };
    const auto ours = [&](std::string_view text) {
        return details.empty() ? std::string(text) : fmt::format("{}: {}", text, fmt::join(details, ", "));
    };
    switch (code) {
        case Refusal::UnknownZone: return standard("Requested Zone {0} does not exist");
        case Refusal::UnknownUserName: return standard("User name {0} is not recognized");
        case Refusal::BadPassword: return ours("Wrong password");
        case Refusal::AlreadyLoggedIn: return ours("Already logged in");
        case Refusal::RoomFull: return ours("The room is full");
        case Refusal::WrongRoomPassword: return ours("Wrong room password");
        case Refusal::NoSuchRoom: return ours("No such room");
    }
    // `ReadRefusal` casts the wire's number unchecked, so a code without a case above ends here
    // and still shows its number.
    return ours(fmt::format("Error {}", static_cast<int>(code)));
}

template <class ErrorEvent>
ErrorEvent ReadRefusal(const Object& params) {
    const auto code = static_cast<Refusal>(params.Get<std::int16_t>("ec"));
    return {code, Describe(code, params.GetOr("ep", std::vector<std::string>{}))};
}

DisconnectReason ReadReason(const Object& params) {
    const auto reason = static_cast<DisconnectReason>(params.Get<std::uint8_t>("dr"));
    // Numbers above `Ban` are folded into `Unknown`.
    return reason <= DisconnectReason::Ban ? reason : DisconnectReason::Unknown;
}

}  // namespace

void Client::Connect(const std::string& host, int port) {
    // An ended client stays ended, so connecting again takes a new `Client`.
    if (_phase != Phase::Idle) return;
    _phase = Phase::Handshaking;
    _lastByteAt = _clock();
    _handshakeDeadline = _lastByteAt + kConnectTimeout;
    _socket.emplace(Socket::Connect(host, port));
    // Goes through `Write`, because `Send` drops everything until the handshake has been answered.
    Write({MessageId::Handshake, {{"api", kApiVersion}, {"cl", kClientDescription}}});
}

void Client::Disconnect() {
    if (_phase == Phase::Idle || _phase == Phase::Ended) return;
    // Read before `End`, which changes the phase that `IsConnected` looks at.
    const bool established = IsConnected();
    Send({MessageId::Goodbye});
    End(DisconnectReason::Manual, "");
    // An attempt that the client gives up has not failed.
    if (!established) _lastEvent.reset();
}

void Client::Login(const std::string& userName, const std::string& password, const std::string& zone) {
    if (!IsConnected()) return;
    // `OnLogin` clears this deadline; until then `Overdue` compares it with the clock.
    _loginDeadline = _clock() + kLoginTimeout;
    Write({MessageId::Login, {{"zn", zone}, {"un", userName}, {"pw", PasswordDigest(_token, password)}}});
}

void Client::JoinRoom(const std::string& name, const std::string& password) {
    Object params{{"n", name}, {"p", password}};
    // `rl` names the room to leave, so it is left out when there is none.
    if (_room) params.Put("rl", _room->id);
    Send({MessageId::JoinRoom, params.Put("sp", false)});
}

void Client::SendExtension(const std::string& cmd, const Object& params, int roomId) {
    Send({MessageId::Extension, {{"c", cmd}, {"r", roomId}, {"p", params}}});
}

void Client::SendPublicMessage(const std::string& message, const Object& data) {
    if (!_room || !_ownId) return;
    const auto kind = static_cast<std::uint8_t>(ChatKind::Public);
    Send({MessageId::Chat, {{"t", kind}, {"r", _room->id}, {"u", *_ownId}, {"m", message}, {"p", data}}});
}

void Client::Send(const Message& request) {
    if (IsConnected()) Write(request);
}

void Client::Write(const Message& message) {
    const Bytes frame = EncodeFrame(message, _compressAbove);
    // Measures the finished frame, header included and after any compression: with a limit of
    // 4000, a payload of 10000 bytes that packs into a frame of 3000 is accepted.
    if (frame.size() > _maxMessageBytes) {
        throw Error(
            fmt::format("the message takes {} bytes, and the server accepts {}", frame.size(), _maxMessageBytes));
    }
    _socket->Send(frame);
}

void Client::Poll() {
    if (!_socket) return;
    const Bytes received = _socket->Receive();
    // The first poll that finds the link open replaces the connect deadline of 20 s with a fresh
    // 28 s for the reply. This stands before the return for empty input, because the link usually
    // opens before any byte has come.
    if (!_linked && IsLinked()) {
        _linked = true;
        _handshakeDeadline = _clock() + kHandshakeTimeout;
    }
    if (received.empty()) return;
    _lastByteAt = _clock();
    // When the reader already holds part of a frame, that part is older than these bytes, so its
    // time must stand.
    if (!_reader.HasUnread()) _unreadSince = _lastByteAt;
    _reader.Feed(received);
    // Recorded only with a limit, since `Overdue` removes old entries only then; without one the
    // queue would grow for as long as the connection lasts.
    if (_silenceLimit) _arrivals.emplace_back(_lastByteAt, received.size());
}

std::optional<Event> Client::NextEvent() {
    try {
        // The socket is tested on each round because a disconnection message makes `End` drop it,
        // and frames behind that message must not be handled.
        while (_socket) {
            const auto message = _reader.Next();
            if (!message) break;
            // What is left came no earlier than this, and no later than the last bytes.
            _unreadSince = _lastByteAt;
            // Messages that change state without an event are used up here, and the loop goes on
            // to the next.
            if (auto event = Handle(*message)) return event;
        }
    } catch (const Error& error) {
        End(DisconnectReason::Unknown, error.what());
    }
    // Looked at only after all whole frames are handled, so messages that came just before the
    // close still reach the owner.
    if (_socket && _socket->CurrentState() == Socket::State::Closed) {
        End(DisconnectReason::Unknown, IsConnected() ? "" : "the server cannot be reached");
    } else if (const char* overdue = _socket ? Overdue() : nullptr) {
        End(DisconnectReason::Unknown, overdue);
    }
    // The exchange hands the last event out once; later calls return nothing.
    return std::exchange(_lastEvent, std::nullopt);
}

const char* Client::Overdue() {
    const auto now = _clock();
    if (_phase == Phase::Handshaking && now >= _handshakeDeadline) {
        return _linked ? "the server does not answer" : "the server cannot be reached in time";
    }
    // Until the handshake is answered only its own deadline counts, not the silence limit.
    if (_phase == Phase::Handshaking) return nullptr;
    if (_loginDeadline && now >= *_loginDeadline) return "the server does not answer the login";
    if (!_silenceLimit) return nullptr;
    while (!_arrivals.empty() && _arrivals.front().first <= now - *_silenceLimit) _arrivals.pop_front();
    // Every whole frame has been taken, so what is left is the start of one, which may take as long as it needs while
    // the link carries at least what the slowest one would.
    if (_reader.HasUnread() && now - _unreadSince >= *_silenceLimit) {
        std::size_t carried = 0;
        for (const auto& [at, count] : _arrivals) carried += count;
        // The limit is in milliseconds, hence the division: 45 s gives 256 * 45000 / 1000 = 11520
        // bytes. An overdue partial frame ends the connection if 11519 bytes came in that window,
        // and goes on with 11520.
        const auto slowest = static_cast<std::size_t>(kSlowestLinkBytesPerSecond * _silenceLimit->count() / 1000);
        if (carried < slowest) return "a frame is arriving too slowly";
    }
    // Any received byte restarts this wait, even one that completes no frame.
    return now - _lastByteAt >= *_silenceLimit ? "the server has sent nothing for too long" : nullptr;
}

void Client::End(DisconnectReason reason, const std::string& detail) {
    // The old phase decides whether this is a lost connection or a failed attempt, so the event
    // must be built before the phase changes.
    _lastEvent = IsConnected() ? Event(ConnectionLostEvent{reason, detail}) : Event(ConnectionEvent{false, detail});
    _phase = Phase::Ended;
    _socket.reset();
    _room.reset();
    _users.clear();
}

// A missing id and an unknown one both give null, which lets `MySelf` pass `_ownId` before the
// login.
UserPtr Client::FindUser(std::optional<int> id) const {
    const auto found = id ? _users.find(*id) : _users.end();
    return found == _users.end() ? nullptr : found->second;
}

void Client::AddUser(User user) {
    if (_users.size() >= kMaxUsers) throw Error("too many users");
    const int id = user.id;
    // Puts a new object in place of the old one instead of changing it, so a `UserPtr` handed out
    // earlier keeps showing the user as they were.
    _users[id] = std::make_shared<const User>(std::move(user));
}

std::optional<Event> Client::Handle(const Message& message) {
    const Object& params = message.params;
    // Before the handshake's reply, every other message is ignored.
    if (_phase == Phase::Handshaking) {
        return message.id == MessageId::Handshake ? std::optional(OnHandshake(params)) : std::nullopt;
    }
    switch (message.id) {
        case MessageId::Login: return OnLogin(params);
        case MessageId::JoinRoom: return OnJoinRoom(params);
        case MessageId::Chat: return OnChat(params);
        case MessageId::RoomVariables: return OnRoomVariables(params);
        case MessageId::Extension:
            return ExtensionResponseEvent{params.Get<std::string>("c"), params.GetOr("p", Object())};
        case MessageId::UserVariables: OnUserVariables(params); break;
        case MessageId::UserEntered:
            if (IsAboutOurRoom(params)) AddUser(User::FromWire(params.Get<Array>("u")));
            break;
        case MessageId::UserLost: OnUserGone(params.Get<int>("u")); break;
        case MessageId::UserLeft:
            if (IsAboutOurRoom(params)) OnUserGone(params.Get<int>("u"));
            break;
        case MessageId::RoomRemoved:
            if (IsAboutOurRoom(params)) _room.reset();
            break;
        // Returns no event itself: `End` stores it, and `NextEvent` picks it up after its loop.
        case MessageId::Disconnection: End(ReadReason(params), ""); break;
        default: break;
    }
    return std::nullopt;
}

Event Client::OnHandshake(const Object& params) {
    _token = params.Get<std::string>("tk");
    // Until this reply both limits hold `kMaxPayloadBytes`, so the handshake request goes out
    // uncompressed.
    _compressAbove = static_cast<std::size_t>(params.Get<int>("ct"));
    _maxMessageBytes = static_cast<std::size_t>(params.Get<int>("ms"));
    _phase = Phase::Connected;
    return ConnectionEvent{.success = true};
}

Event Client::OnLogin(const Object& params) {
    // A refusal is an answer too, so the deadline goes before the two outcomes part.
    _loginDeadline.reset();
    if (params.Contains("ec")) return ReadRefusal<LoginErrorEvent>(params);
    _ownId = params.Get<int>("id");
    // The user must be in the map before `MySelf` looks them up for the event.
    AddUser({.id = *_ownId, .name = params.Get<std::string>("un")});
    return LoginEvent{MySelf(), params.Get<std::string>("zn")};
}

Event Client::OnJoinRoom(const Object& params) {
    if (params.Contains("ec")) return ReadRefusal<RoomJoinErrorEvent>(params);
    _room = std::make_shared<const Room>(Room::FromWire(params.Get<Array>("r")));
    // The previous room's users go before the new list is read. The own entry stays, so `MySelf`
    // holds even if the list leaves the player out.
    std::erase_if(_users, [this](const auto& entry) { return entry.first != _ownId; });
    for (const Value& user : params.Get<Array>("ul")) AddUser(User::FromWire(user.As<Array>()));
    return RoomJoinEvent{_room};
}

Event Client::OnChat(const Object& params) const {
    MessageEvent event{.kind = static_cast<ChatKind>(params.Get<std::uint8_t>("t")), .message = params.GetOr("m", "")};
    if (const Value* data = params.FindValue("p"); data && data->If<Object>()) event.data = data->As<Object>();
    if (const int* senderId = params.Find<int>("u")) event.sender = FindUser(*senderId);
    // The description in `sd` serves only when the id matches no known user; that sender goes into
    // the event and is not added to `_users`.
    if (const auto* sender = params.Find<Array>("sd"); sender && !event.sender) {
        event.sender = std::make_shared<const User>(User::FromWire(*sender));
    }
    return event;
}

std::optional<Event> Client::OnRoomVariables(const Object& params) {
    if (!IsAboutOurRoom(params)) return std::nullopt;
    const Object changes = VariablesFromWire(params.Get<Array>("vl"));
    // Changes a copy and then swaps the pointer, because rooms already handed out in events are
    // shared and must not change.
    Room room = *_room;
    room.variables = WithChanges(room.variables, changes);
    _room = std::make_shared<const Room>(std::move(room));

    RoomVariablesEvent event{_room};
    for (const Member& change : changes) event.changedVars.push_back(change.key);
    return event;
}

void Client::OnUserVariables(const Object& params) {
    const UserPtr user = FindUser(params.Get<int>("u"));
    // Variables for a user who is not in the map are dropped rather than creating a user without a
    // name.
    if (!user) return;
    AddUser({user->id, user->name, WithChanges(user->variables, VariablesFromWire(params.Get<Array>("vl")))});
}

void Client::OnUserGone(int userId) {
    // The player's own departure ends the room but keeps their entry, since they are still logged
    // in and `MySelf` must find them.
    if (userId == _ownId) {
        _room.reset();
    } else {
        _users.erase(userId);
    }
}

bool Client::IsAboutOurRoom(const Object& params) const {
    // Without a room the id is not even read, and callers can use `_room` once this is true.
    return _room && params.Get<int>("r") == _room->id;
}

}  // namespace Yoln::Sfs
