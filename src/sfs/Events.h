#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sfs/Message.h"
#include "sfs/Room.h"

namespace Yoln::Sfs {

/// The outcome of `Client::Connect`. A failed attempt is followed by no other event.
struct ConnectionEvent {
    bool success = false;
    std::string errorMessage;
};

/// An established connection ended. It is the client's last event.
struct ConnectionLostEvent {
    DisconnectReason reason = DisconnectReason::Unknown;
    /// What was wrong with the server's bytes, when that was the cause.
    std::string detail;
};

struct LoginEvent {
    UserPtr user;
    std::string zone;
};

struct LoginErrorEvent {
    Refusal code{};
    std::string errorMessage;
};

struct RoomJoinEvent {
    RoomPtr room;
};

struct RoomJoinErrorEvent {
    Refusal code{};
    std::string errorMessage;
};

struct RoomVariablesEvent {
    /// The room just after this update.
    RoomPtr room;
    std::vector<std::string> changedVars;
};

struct ExtensionResponseEvent {
    std::string cmd;
    Object params;
};

/// A message of any kind.
struct MessageEvent {
    ChatKind kind = ChatKind::Public;
    /// Empty when the message has none, as an object message has not.
    std::string message;
    /// None when the message carries no object.
    std::optional<Object> data;
    /// Null when the sender is not a user that the client knows, as with the server's own messages.
    UserPtr sender;
};

using Event = std::variant<ConnectionEvent, ConnectionLostEvent, LoginEvent, LoginErrorEvent, RoomJoinEvent,
                           RoomJoinErrorEvent, RoomVariablesEvent, ExtensionResponseEvent, MessageEvent>;

}  // namespace Yoln::Sfs
