/*
 * Turns the bytes of client connections into logins, room joins, chat and command answers.
 * `Receive` accepts sockets, reads every session and handles its complete frames; the answers
 * gather in outboxes until `Flush` moves them over a simulated link, with an optional delay and
 * rate, to the sockets. An `Sfs::Error` that reaches `Read` ends the connection, while a refused
 * command is answered with an error. `End` closes a session but leaves it in the list, so loops
 * and references stay valid until `Flush` erases it.
 */
#include "servers/zone/Zone.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "servers/accounts/Profile.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

using Sfs::MessageId;
using Sfs::Object;
using Sfs::Refusal;

constexpr int kMaxMessageBytes = 16 << 10;

Sfs::Message RefusalOf(MessageId request, Refusal code, const std::string& detail) {
    return {request, {{"ec", static_cast<std::int16_t>(code)}, {"ep", std::vector{detail}}}};
}

/// One reply that serves every command's way of reporting a failure.
Object RefusedData(const std::string& command, const Object& params, const std::string& reason) {
    // For these commands "success" carries the reason as text instead of false, replacing the
    // value set first.
    static const std::set<std::string> kSuccessIsText{"Cmd_CreateUser", "Cmd_RefreshCardPool", "Cmd_BuyCard",
                                                      "Cmd_SelectEquipment", "Cmd_RefreshEquipmentPool"};
    Object data{{"success", false}, {"msg", reason}, {"error", reason}};
    if (kSuccessIsText.contains(command)) data.Put("success", reason);
    if (const Sfs::Value* cardId = params.FindValue("cardId")) data.Put("cardId", *cardId);
    return data;
}

/// The same members with values of the wrong types: a text where a number or a flag belongs, a number elsewhere.
Object Mistyped(const Object& data) {
    Object mistyped;
    for (const Sfs::Member& member : data) {
        const bool isText =
            member.value.If<std::string>() || member.value.If<Object>() || member.value.If<Sfs::Array>();
        // For example, {"name": "a", "count": 3} becomes {"name": 7, "count": "7"}.
        mistyped.Put(member.key, isText ? Sfs::Value(7) : Sfs::Value("7"));
    }
    return mistyped;
}

/// Puts the frames that wait on the link, unless it carries nothing. They reach its far end at `due`.
void Queue(Session& session, Duration due) {
    // The outbox is emptied even when the link carries nothing, so dropped frames do not pile up
    // and go out later.
    for (Sfs::Bytes& frame : std::exchange(session.outbox, {})) {
        if (!session.muted && !session.severed) session.leaving.Push(due, std::move(frame));
    }
}

/// Moves what has crossed the link's delay by then into what it has yet to hand over at its rate.
void Deliver(Session& session, Duration now) {
    const Sfs::Bytes due = session.leaving.TakeDue(now);
    session.unsent.insert(session.unsent.end(), due.begin(), due.end());
}

/// Hands the link's first bytes to the socket, as many as it may carry now: all of them without a rate.
void SendUnsent(Session& session, std::optional<double> allowance = std::nullopt) {
    // The allowance is cut to whole bytes: 10.7 lets 10 go. `Transmit` subtracts only what went,
    // so the 0.7 counts towards the next poll.
    const std::size_t count =
        allowance ? std::min(session.unsent.size(), static_cast<std::size_t>(*allowance)) : session.unsent.size();
    if (count == 0) return;
    session.socket.Send(Sfs::ByteSpan(session.unsent).first(count));
    session.unsent.erase(session.unsent.begin(), session.unsent.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Adds what the link has carried since the last poll to an allowance, which a link does not store up beyond a
/// second's worth.
void Allow(double& allowance, std::optional<double> carried, int bytesPerSecond) {
    // At 1000 bytes a second, an allowance of 800 plus 500 carried becomes 1000, not 1300.
    if (carried) allowance = std::min(allowance + *carried, static_cast<double>(bytesPerSecond));
}

bool IsClosed(const Session& session) {
    return session.socket.CurrentState() == Sfs::Socket::State::Closed;
}

}  // namespace

Zone::Zone(int port, World& world, std::string id) : _world(world), _id(std::move(id)), _listener(port) {
    On("Cmd_Heartbeat", [](const std::string&, const Object&) { return Object{{"msg", "pong"}}; });
    On("Cmd_QueryRoom", [this](const std::string&, const Object& params) {
        return Object{{"success", _rooms.contains(params.Get<std::string>("roomName"))}};
    });
}

std::string Zone::Description() const {
    return Object{{"id", _id}, {"host", "127.0.0.1"}, {"sPort", Port()}, {"wPort", 0}, {"zone", kName}}.ToJson();
}

// A later answer replaces an earlier one, so a subclass can also replace the two that the
// constructor registers.
void Zone::On(const std::string& command, Command answer) {
    _commands[command] = std::move(answer);
}

// Rooms are found by name, so opening a second one of the same name takes the first one's place.
// Ids start at 1 and are not reused.
void Zone::Open(Room& room) {
    room._wire.id = ++_lastRoomId;
    _rooms[room.Name()] = &room;
}

// The notice goes out while the room still has its sessions. Users are then detached without
// `Leave`, so `OnLeft` is not called for them.
void Zone::Close(Room& room) {
    room.Broadcast({MessageId::RoomRemoved, {{"r", room._wire.id}}});
    for (Session* session : std::exchange(room._sessions, {})) session->room = nullptr;
    _rooms.erase(room.Name());
}

void Zone::SetProfile(const std::string& userId, const Object& params) {
    const auto& nick = params.Get<std::string>("nickName");
    const auto& avatar = params.Get<std::string>("avatar");
    // Checked before anything changes, so a refused profile leaves the old variables in place.
    RequireUsableProfile(nick, avatar);

    // The user must be logged in, as the sender of a command is; the result is used without a null
    // check.
    Session& session = *FindSession(userId);
    session.user->variables = {{"nickName", nick}, {"avatar", avatar}};
    const Sfs::Message update{MessageId::UserVariables,
                              {{"u", session.user->id}, {"vl", Sfs::VariablesToWire(session.user->variables)}}};
    // In a room, the broadcast includes the user too.
    session.room ? session.room->Broadcast(update) : session.Send(update);
}

void Zone::Cut(const std::string& userId, Sfs::DisconnectReason reason) {
    Session* session = FindSession(userId);
    if (!session) return;
    // Reasons beyond `Ban` close the connection without a notice. A queued notice still gets out,
    // because `End` sends the outbox before closing.
    if (reason <= Sfs::DisconnectReason::Ban) {
        session->Send({MessageId::Disconnection, {{"dr", static_cast<std::uint8_t>(reason)}}});
    }
    End(*session);
}

void Zone::SetReachable(bool reachable) {
    _reachable = reachable;
    if (reachable) return;
    // Severing is not undone when the server becomes reachable again; those clients have to
    // connect anew.
    for (Session& session : _sessions) session.severed = true;
}

void Zone::StallConnection(const std::string& userId, Stall how) {
    Session* session = FindSession(userId);
    if (!session) return;
    if (how == Stall::Silence) session->muted = true;
    // A long length just short of the largest that a frame may have.
    if (how == Stall::EndlessFrame) session->outbox.push_back({0x88, 0x00, 0xff, 0xff, 0xff});
}

void Zone::ReleaseHeld(const std::string& userId) {
    Session* session = FindSession(userId);
    if (!session) return;
    // Held replies join behind the frames already waiting, in the order in which they were held.
    std::ranges::move(session->held, std::back_inserter(session->outbox));
    session->held.clear();
}

void Zone::Receive() {
    const Time wallNow = _world.Now();
    // A clock set back counts as 0 and one that jumps an hour ahead counts as one second, so
    // setting the clock cannot end every session at once.
    _steadyNow += std::clamp(wallNow - std::exchange(_polledAt, wallNow), Duration(0), kLongestPollGap);
    const Duration now = _steadyNow;
    while (auto socket = _listener.Accept()) {
        // The list keeps its elements in place, which the rooms' pointers to sessions rely on.
        Session& session = _sessions.emplace_back(Session{std::move(*socket)});
        session.heardAt = now;
        session.severed = !_reachable;
    }
    const auto rate = _world.settings.linkBytesPerSecond;
    // Taken once per poll, since the call restarts the measurement. Each session then gets the
    // full amount, as if it had a link of its own.
    const auto carried = LinkCarried(_readAt);
    for (Session& session : _sessions) {
        if (rate) Allow(session.readAllowance, carried, *rate);
        Read(session);
    }
    if (!_world.settings.endSilentSessions) return;
    // A severed session is not read, so its `heardAt` stands still and this is what ends it.
    for (Session& session : _sessions) {
        if (!IsClosed(session) && now - session.heardAt >= kSilenceLimit) End(session);
    }
}

void Zone::Flush() {
    const auto rate = _world.settings.linkBytesPerSecond;
    const auto carried = LinkCarried(_sentAt);
    for (Session& session : _sessions) {
        if (rate) Allow(session.sendAllowance, carried, *rate);
        Transmit(session);
    }
    // A closed session that still has a user is kept, because `End` has not yet taken it out of
    // its room, which would be left with a dangling pointer.
    std::erase_if(_sessions, [](const Session& session) { return IsClosed(session) && !session.user; });
}

std::optional<double> Zone::LinkCarried(Time& since) const {
    const Time now = _world.Now();
    // The time is taken over even without a rate, so a rate set later is not credited with the
    // time before it. At 2000 bytes a second, 50 ms between calls gives 100 bytes.
    const Duration elapsed = now - std::exchange(since, now);
    const auto rate = _world.settings.linkBytesPerSecond;
    if (!rate) return std::nullopt;
    return *rate * std::chrono::duration<double>(elapsed).count();
}

void Zone::Transmit(Session& session) {
    // Without a delay the frames are due now, so `Deliver` passes them on in the same poll.
    Queue(session, _steadyNow + _world.settings.linkDelay);
    Deliver(session, _steadyNow);
    if (!_world.settings.linkBytesPerSecond) return SendUnsent(session);
    const std::size_t before = session.unsent.size();
    SendUnsent(session, session.sendAllowance);
    session.sendAllowance -= static_cast<double>(before - session.unsent.size());
}

// Must run on every read, even when nothing new has come: that is how bytes from earlier polls get
// past the delay and the rate. Bytes go from `arriving` to `unread` to the reader, skipping
// `unread` without a rate.
void Zone::Carry(Session& session, Sfs::Bytes received) {
    if (!received.empty()) session.arriving.Push(_steadyNow + _world.settings.linkDelay, std::move(received));
    received = session.arriving.TakeDue(_steadyNow);
    if (!_world.settings.linkBytesPerSecond) return session.reader.Feed(received);
    session.unread.insert(session.unread.end(), received.begin(), received.end());
    const auto count = std::min(session.unread.size(), static_cast<std::size_t>(session.readAllowance));
    session.readAllowance -= static_cast<double>(count);
    session.reader.Feed(Sfs::ByteSpan(session.unread).first(count));
    session.unread.erase(session.unread.begin(), session.unread.begin() + static_cast<std::ptrdiff_t>(count));
}

Session* Zone::FindSession(const std::string& userId) {
    const auto found =
        std::ranges::find_if(_sessions, [&](const Session& each) { return each.user && each.user->name == userId; });
    return found == _sessions.end() ? nullptr : &*found;
}

void Zone::Read(Session& session) {
    // Neither bytes nor a closing are noticed on a severed link.
    if (session.severed) return;
    try {
        Sfs::Bytes received = session.socket.Receive();
        // Counted when the bytes reach the socket, before the simulated delay, so a slow link does
        // not make a live client look silent.
        if (!received.empty()) session.heardAt = _steadyNow;
        Carry(session, std::move(received));
        while (const auto message = session.reader.Next()) {
            if (message->id == MessageId::Goodbye) return End(session);
            Handle(session, *message);
        }
    } catch (const Sfs::Error&) {
        // What was queued before the error is still sent by `End`, including the frame that
        // `Spoil` puts there before it throws.
        return End(session);
    }
    // Checked after the frames, so requests that came just before the closing are still handled.
    if (IsClosed(session)) End(session);
}

void Zone::End(Session& session) {
    // The last words go at once: the link would carry them in the end.
    Queue(session, _steadyNow);
    // Takes every frame, whatever its due time, and the send that follows ignores the rate.
    Deliver(session, Duration::max());
    SendUnsent(session);
    session.socket.Close();
    // Before the user is reset, since `Leave` reads their id and name. The reset then lets `Flush`
    // erase the session.
    if (session.room) session.room->Leave(session);
    session.user.reset();
    session.reader = {};
}

// Enforces the order handshake, login, then everything else. Throwing here ends the connection.
// Other message ids from a logged-in user are ignored.
void Zone::Handle(Session& session, const Sfs::Message& message) {
    if (message.id == MessageId::Handshake) return Handshake(session);
    if (session.token.empty()) throw Sfs::Error("a request before the handshake");
    if (message.id == MessageId::Login) return Login(session, message.params);
    if (!session.user) throw Sfs::Error("a request before the login");

    if (message.id == MessageId::JoinRoom) JoinRoom(session, message.params);
    if (message.id == MessageId::Chat) Chat(session, message.params);
    if (message.id == MessageId::Extension) Extension(session, message.params);
}

void Zone::Handshake(Session& session) {
    // Not from the world's seeded source: a token must not be predictable.
    std::random_device entropy;
    // Four numbers padded to eight digits give 32 characters, so the token is never empty, which
    // `Handle` takes as the sign that the handshake is done.
    session.token = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    session.Send({MessageId::Handshake, {{"tk", session.token}, {"ct", kCompressAbove}, {"ms", kMaxMessageBytes}}});
}

void Zone::Login(Session& session, const Object& params) {
    const auto& zone = params.Get<std::string>("zn");
    const auto& userId = params.Get<std::string>("un");
    const auto refuse = [&](Refusal code, const std::string& detail) {
        session.Send(RefusalOf(MessageId::Login, code, detail));
    };

    // A planned fault of whatever kind but garbling shows as a wrong password here.
    if (Spoil(session, Faults::kZoneLogin)) return refuse(Refusal::BadPassword, userId);
    if (zone != kName) return refuse(Refusal::UnknownZone, zone);
    // Only an account's id logs in, so nobody can take a name that clients trust as the server's.
    const bool knowsPassword = params.Get<std::string>("pw") == Sfs::PasswordDigest(session.token, _world.zonePassword);
    if (!knowsPassword || !_world.accounts.Find(userId)) return refuse(Refusal::BadPassword, userId);
    // A second login does not push out the first. After a link goes down, the player is refused
    // until the old session ends, at the latest by the silence limit when that is switched on.
    if (session.user || FindSession(userId)) return refuse(Refusal::AlreadyLoggedIn, userId);

    // The account's id becomes the user's name, by which `FindSession`, rooms and commands know
    // them.
    session.user = Sfs::User{++_lastUserId, userId};
    constexpr std::int16_t kNone = 0;
    session.Send(
        {MessageId::Login,
         {{"id", _lastUserId}, {"un", userId}, {"zn", zone}, {"pi", kNone}, {"rs", kNone}, {"rl", Sfs::Array()}}});
}

void Zone::JoinRoom(Session& session, const Object& params) {
    const auto& name = params.Get<std::string>("n");
    const auto refuse = [&](Refusal code) { session.Send(RefusalOf(MessageId::JoinRoom, code, name)); };

    if (Spoil(session, Faults::kJoinRoom) || !_rooms.contains(name)) return refuse(Refusal::NoSuchRoom);
    if (params.GetOr("p", "") != _world.roomPassword) return refuse(Refusal::WrongRoomPassword);
    Room& room = *_rooms.at(name);
    // Joining one's own room again works even when it is full, say 4 of 4, because leaving it
    // frees the place.
    const bool hasSpace = session.room == &room || room._wire.userCount < room._wire.capacity;
    if (!hasSpace || !room.Admits(session.user->name)) return refuse(Refusal::RoomFull);

    // Only after every check, so a refused user stays in the room they were in.
    if (session.room) session.room->Leave(session);
    room.Enter(session);
}

void Zone::Chat(Session& session, const Object& params) {
    const auto& message = params.Get<std::string>("m");
    // Other chat texts, and chat from outside a room, are ignored without a reply.
    if (!session.room || (message != "PublicChat" && message != "WorldChat")) return;
    session.room->Relay(session, message, params.Get<Object>("p"));
}

void Zone::Extension(Session& session, const Object& params) {
    const auto& name = params.Get<std::string>("c");
    const auto& arguments = params.Get<Object>("p");
    // These fields are read outside the `try`: an `Sfs::Error` from them ends the connection,
    // whereas one thrown by the command itself becomes an error reply.
    const auto stamp = arguments.Get<std::int64_t>("ts");
    const auto replyPlace = std::ssize(session.outbox);

    const Command* command = FindCommand(session, name, params.Get<int>("r"));
    // Also outside the `try`, so that garbling cuts the client off instead of being answered.
    const auto fault = command ? Spoil(session, name) : std::nullopt;
    // The command does not run, and the client gets no reply.
    if (fault == Fault::Drop) return;
    Object data;
    try {
        // An unknown command and a planned refusal look the same to the client. With `Mistype` or
        // `Hold` the command runs and its effects stand; only the reply is spoiled or delayed.
        Require(command && (!fault || fault == Fault::Mistype || fault == Fault::Hold), "not available");
        data = (*command)(session.user->name, arguments);
        if (fault == Fault::Mistype) data = Mistyped(data);
    } catch (const Refused& refusal) {
        data = RefusedData(name, arguments, refusal.what());
    } catch (const Sfs::Error& malformed) {
        data = RefusedData(name, arguments, malformed.what());
    }
    session.Send({MessageId::Extension, {{"c", name}, {"p", Object{{"ts", stamp}, {"data", data}}}}});
    if (fault == Fault::Hold) {
        // Only the reply is held; whatever the command pushed stays in the outbox and goes out
        // without it.
        session.held.push_back(std::move(session.outbox.back()));
        session.outbox.pop_back();
        return;
    }
    // Moves the reply ahead of the command's pushes. With two frames waiting and two pushed, the
    // reply moves from index 4 to 2 and the pushes to 3 and 4.
    std::rotate(session.outbox.begin() + replyPlace, session.outbox.end() - 1, session.outbox.end());
}

const Command* Zone::FindCommand(const Session& session, const std::string& name, int roomId) const {
    const bool toZone = roomId == Sfs::kNoRoom;
    // A room's commands are open only to users who are in that room now.
    if (!toZone && (!session.room || session.room->_wire.id != roomId)) return nullptr;
    const auto& commands = toZone ? _commands : session.room->_commands;
    return commands.contains(name) ? &commands.at(name) : nullptr;
}

std::optional<Fault> Zone::Spoil(Session& session, const std::string& request) {
    const auto fault = _world.faults.Take(request);
    // Other faults, or none, go back to the caller to act on. Garbling is complete here: the frame
    // is queued, and the throw makes `Read` end the session, which sends it.
    if (fault != Fault::Garble) return fault;
    // A sound frame around a value of a type that does not exist.
    session.outbox.push_back({0x80, 0x00, 0x01, 0xff});
    throw Sfs::Error("garbled on purpose");
}

}  // namespace Yoln::Servers
