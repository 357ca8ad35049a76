#pragma once

#include <optional>
#include <string>
#include <vector>

#include "servers/common/Time.h"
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
    /// Nothing more is carried either way, and the client's closing is never seen: the session is half open, as after
    /// a link that went down, until the zone's silence limit ends it.
    bool severed = false;
    /// When the client's bytes last arrived, on the zone's steady time; the connection's opening before any has.
    Duration heardAt{0};
    /// What a slow link has not carried yet, each way, and the bytes that it may carry now.
    Sfs::Bytes unsent;
    Sfs::Bytes unread;
    double sendAllowance = 0;
    double readAllowance = 0;
    /// Empty before the handshake.
    std::string token;
    /// None before the login. The user's name is the account's user id.
    std::optional<Sfs::User> user;
    Room* room = nullptr;
};

}  // namespace Yoln::Servers
