#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sfs/Value.h"

namespace Yoln::Sfs {

/// What a message asks for or announces. A peer may send others, which are ignored.
enum class MessageId : std::int16_t {
    Handshake = 0,
    Login = 1,
    JoinRoom = 4,
    Chat = 7,
    RoomVariables = 11,
    UserVariables = 12,
    Extension = 13,
    Goodbye = 26,
    UserEntered = 1000,
    UserLost = 1002,
    RoomRemoved = 1003,
    UserLeft = 1004,
    Disconnection = 1005,
};

/// The "t" of a `Chat` message. An `Object` message carries "p" and no "m". A peer may send kinds not named here, which
/// are read like the others.
enum class ChatKind : std::uint8_t { Public = 0, Private = 1, Moderator = 2, Admin = 3, Object = 4 };

/// The "ec" of a refused request, in the protocol's own numbering.
enum class Refusal : std::int16_t {
    UnknownZone = 1,
    UnknownUserName = 2,
    BadPassword = 3,
    AlreadyLoggedIn = 6,
    RoomFull = 20,
    WrongRoomPassword = 21,
    NoSuchRoom = 22,
};

/// Why a connection ended. The first three are the "dr" of a `Disconnection` message.
enum class DisconnectReason : std::uint8_t { Idle, Kick, Ban, Manual, Unknown };

/// The "r" of an extension request that goes to the zone.
inline constexpr int kNoRoom = -1;

/// The content of one frame.
struct Message {
    MessageId id{};
    Object params;
};

/// "idle", "kick", "ban", "manual" or "unknown".
std::string_view ToString(DisconnectReason reason);

/// What a login sends in place of the password, given the handshake's token.
std::string PasswordDigest(std::string_view token, std::string_view password);

}  // namespace Yoln::Sfs
