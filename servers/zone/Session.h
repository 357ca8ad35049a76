#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sfs/Room.h"
#include "sfs/Socket.h"

namespace Yoln::Servers {

class Room;

/// Payloads above this many bytes are compressed.
inline constexpr int kCompressAbove = 1024;

/// One client's connection to a zone.
struct Session {
    void Send(const Sfs::Message& message) { outbox.push_back(Sfs::EncodeFrame(message, kCompressAbove)); }

    Sfs::Socket socket;
    Sfs::FrameReader reader;
    /// Frames that leave at the end of the zone's poll.
    std::vector<Sfs::Bytes> outbox;
    /// Replies held back by a fault, which join the outbox when they are let go.
    std::vector<Sfs::Bytes> held;
    /// Frames are dropped instead, as by a network that has stopped carrying them.
    bool muted = false;
    /// Empty before the handshake.
    std::string token;
    /// None before the login. The user's name is the account's user id.
    std::optional<Sfs::User> user;
    Room* room = nullptr;
};

}  // namespace Yoln::Servers
