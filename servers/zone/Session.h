#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "servers/common/Time.h"
#include "sfs/Room.h"
#include "sfs/Socket.h"

namespace Yoln::Servers {

class Room;

/// Payloads above this many bytes are compressed.
inline constexpr int kCompressAbove = 1024;

/// Bytes on their way across a link, each with when it reaches the far end.
class DelayLine {
public:
    void Push(Duration due, Sfs::Bytes bytes) { _bytes.emplace_back(due, std::move(bytes)); }
    /// What has reached the far end by then, in order.
    Sfs::Bytes TakeDue(Duration now) {
        Sfs::Bytes due;
        while (!_bytes.empty() && _bytes.front().first <= now) {
            due.insert(due.end(), _bytes.front().second.begin(), _bytes.front().second.end());
            _bytes.pop_front();
        }
        return due;
    }

private:
    std::deque<std::pair<Duration, Sfs::Bytes>> _bytes;
};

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
    /// What a link with a delay is still carrying, each way: the frames sent and the bytes received.
    DelayLine leaving;
    DelayLine arriving;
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
