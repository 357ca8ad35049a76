/*
 * Tracks who is in a room and queues the frames that tell them of chat, variable changes, arrivals
 * and departures. Zone drives `Enter`, `Leave` and `Relay`; subclasses react through the hooks,
 * which run last, once the frames are queued. Nothing is sent here: frames wait in each session's
 * outbox for the zone. Members are raw pointers to the zone's sessions, so a session must leave
 * before it is destroyed, and it must have a user throughout.
 */
#include "servers/zone/Room.h"

#include "servers/zone/Session.h"

namespace Yoln::Servers {
namespace {

using Sfs::ChatKind;
using Sfs::MessageId;

/// The user who is in every room and sends the server's messages. Clients trust names with this prefix.
constexpr int kHostId = 0;
constexpr const char* kHostName = "Administrator_Host";

Sfs::Message ChatMessage(ChatKind kind, int roomId, int senderId, const std::string& message, const Sfs::Object& data) {
    Sfs::Object params{{"t", static_cast<std::uint8_t>(kind)}, {"u", senderId}, {"m", message}, {"p", data}};
    if (kind == ChatKind::Public) params.Put("r", roomId);
    return {MessageId::Chat, params};
}

}  // namespace

Room::Room(std::string name, std::string group, int capacity)
    : _wire{.name = std::move(name), .group = std::move(group), .capacity = capacity} {}

bool Room::IsPresent(const std::string& userId) const {
    return FindSession(userId) != nullptr;
}

void Room::Push(const std::string& userId, const std::string& message, const Sfs::Object& data) {
    if (Session* session = FindSession(userId)) {
        session->Send(ChatMessage(ChatKind::Private, _wire.id, kHostId, message, data));
    }
}

void Room::Announce(const std::string& message, const Sfs::Object& data) {
    Broadcast(ChatMessage(ChatKind::Public, _wire.id, kHostId, message, data));
}

void Room::SetVariables(const Sfs::Object& changes) {
    _wire.variables = Sfs::WithChanges(_wire.variables, changes);
    // Only the changes travel, while newcomers get the merged set from `Enter`.
    Broadcast({MessageId::RoomVariables, {{"r", _wire.id}, {"vl", Sfs::VariablesToWire(changes)}}});
}

Session* Room::FindSession(const std::string& userId) const {
    const auto found = std::ranges::find(_sessions, userId, [](const Session* session) { return session->user->name; });
    return found == _sessions.end() ? nullptr : *found;
}

void Room::Broadcast(const Sfs::Message& message) {
    if (_sessions.empty()) return;
    // Encoded once, then copied into each outbox.
    const Sfs::Bytes frame = Sfs::EncodeFrame(message, kCompressAbove);
    for (Session* session : _sessions) session->outbox.push_back(frame);
}

// The arrival is broadcast before the session is added, so newcomers do not hear of themselves.
// The count rises before the reply is built, so it includes them. With three members the reply's
// "ul" has four entries, as the host is listed but not counted.
void Room::Enter(Session& session) {
    Broadcast({MessageId::UserEntered, {{"r", _wire.id}, {"u", session.user->ToWire()}}});
    _sessions.push_back(&session);
    ++_wire.userCount;
    session.room = this;

    Sfs::Array users{Sfs::User{kHostId, kHostName}.ToWire()};
    for (const Session* member : _sessions) users.Add(member->user->ToWire());
    session.Send({MessageId::JoinRoom, {{"r", _wire.ToWire()}, {"ul", users}}});
    OnEntered(session.user->name);
}

// Erased first, so the leaver gets no notice of their own going. Needs `session.user` still set.
void Room::Leave(Session& session) {
    std::erase(_sessions, &session);
    --_wire.userCount;
    session.room = nullptr;
    Broadcast({MessageId::UserLeft, {{"r", _wire.id}, {"u", session.user->id}}});
    OnLeft(session.user->name);
}

void Room::Relay(const Session& sender, const std::string& message, const Sfs::Object& chat) {
    Broadcast(ChatMessage(ChatKind::Public, _wire.id, sender.user->id, message, chat));
    OnChat(sender.user->name, chat);
}

}  // namespace Yoln::Servers
