#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sfs/Events.h"
#include "sfs/Socket.h"

namespace Yoln::Sfs {

/// One connection to a game server, in one room at a time. It never blocks and never calls back: once a frame its
/// owner calls `Poll` and then takes events from `NextEvent` until there are none.
///
/// Requests made while the client is not connected are dropped. One that the wire cannot carry (see `Encode`) or that
/// is larger than the server accepts throws `Error`, and nothing of it is sent.
class Client {
public:
    /// Any steady time; only differences are used.
    using Clock = std::function<std::chrono::milliseconds()>;

    /// The worst phone link on which a player still plays: 2 s each way, and a packet in three lost. TCP sends a lost
    /// packet again after a timeout that it sets to about three round trips once it has measured one.
    static constexpr std::chrono::seconds kLossyRoundTrip{4};
    static constexpr std::chrono::seconds kLossyResend = 3 * kLossyRoundTrip;

    /// The TCP connection, counted from `Connect`. The system sends its first packet again at 1, 3, 7 and 15 s; the
    /// answer to the last of those comes a round trip later, and a second is left to spare.
    static constexpr std::chrono::seconds kConnectTimeout = std::chrono::seconds{15 + 1} + kLossyRoundTrip;
    /// The handshake's reply, counted from when the connection is made: a round trip, with a lost packet sent again
    /// each way.
    static constexpr std::chrono::seconds kHandshakeTimeout = kLossyRoundTrip + 2 * kLossyResend;
    /// A zone login unanswered this long loses the connection. The server answers it from what it holds, as it does
    /// the handshake, before any heartbeat could show that it is alive.
    static constexpr std::chrono::seconds kLoginTimeout = kHandshakeTimeout;

    /// The slowest link on which a phone still keeps a match: a 2G data link on a weak signal carries about 2 kbit/s.
    static constexpr std::size_t kSlowestLinkBytesPerSecond = 256;

    /// With a `silenceLimit`, an established connection counts as lost, with the unknown reason, once it stops making
    /// progress: no byte at all has arrived for that long, or a frame begun that long ago is still unfinished and the
    /// bytes of that time are fewer than `kSlowestLinkBytesPerSecond` would have carried. So a frame that keeps coming
    /// at least that fast is never cut, however long it is, and one that trickles slower or stops is. The owner keeps
    /// a reply always awaited, as a heartbeat does, and chooses a limit that a live server, however slow, never
    /// reaches.
    explicit Client(Clock clock, std::optional<std::chrono::milliseconds> silenceLimit = std::nullopt)
        : _clock(std::move(clock)), _silenceLimit(silenceLimit) {}

    /// Starts the client's one connection; the outcome is a `ConnectionEvent`.
    void Connect(const std::string& host, int port);
    /// Flushes what was sent and closes; `IsConnected` is false at once. Unread messages are dropped, and an
    /// established connection's last event is a `ConnectionLostEvent` with the manual reason. An attempt that is still
    /// under way ends without an event.
    void Disconnect();
    /// True from the successful `ConnectionEvent` until `Disconnect` or the `ConnectionLostEvent`.
    bool IsConnected() const { return _phase == Phase::Connected; }
    /// Whether the TCP connection stands, with the handshake answered or not.
    bool IsLinked() const { return _socket && _socket->CurrentState() == Socket::State::Open; }

    /// Answered by a `LoginEvent` or a `LoginErrorEvent`.
    void Login(const std::string& userName, const std::string& password, const std::string& zone);
    /// Leaves the last joined room. Answered by a `RoomJoinEvent` or a `RoomJoinErrorEvent`.
    void JoinRoom(const std::string& name, const std::string& password);
    /// An extension request to a room, or to the zone.
    void SendExtension(const std::string& cmd, const Object& params, int roomId = kNoRoom);
    /// A message to everyone in the last joined room; dropped without one.
    void SendPublicMessage(const std::string& message, const Object& data);
    /// A prepared request, unchanged.
    void Send(const Message& request);

    /// Moves bytes to and from the network.
    void Poll();
    /// The oldest event not yet taken. Rooms and users change only here, in step with the events.
    std::optional<Event> NextEvent();

    /// When bytes last arrived, on the client's clock; the start of the attempt before any has.
    std::chrono::milliseconds LastByteAt() const { return _lastByteAt; }
    /// Whether the bytes of a frame are arriving that has not been finished yet.
    bool IsReceivingFrame() const { return _reader.HasUnread(); }

    /// Null outside a room.
    RoomPtr LastJoinedRoom() const { return _room; }
    /// Null before the login.
    UserPtr MySelf() const { return FindUser(_ownId); }

private:
    enum class Phase { Idle, Handshaking, Connected, Ended };

    void Write(const Message& message);
    void End(DisconnectReason reason, const std::string& detail);
    /// What the client has waited for too long, if anything.
    const char* Overdue();
    UserPtr FindUser(std::optional<int> id) const;
    void AddUser(User user);

    std::optional<Event> Handle(const Message& message);
    Event OnHandshake(const Object& params);
    Event OnLogin(const Object& params);
    Event OnJoinRoom(const Object& params);
    Event OnChat(const Object& params) const;
    std::optional<Event> OnRoomVariables(const Object& params);
    void OnUserVariables(const Object& params);
    void OnUserGone(int userId);
    bool IsAboutOurRoom(const Object& params) const;

    Clock _clock;
    std::optional<std::chrono::milliseconds> _silenceLimit;
    Phase _phase = Phase::Idle;
    std::optional<Socket> _socket;
    FrameReader _reader;
    std::optional<Event> _lastEvent;
    /// For the TCP connection until it is made, then for the handshake's reply.
    std::chrono::milliseconds _handshakeDeadline{};
    bool _linked = false;
    std::optional<std::chrono::milliseconds> _loginDeadline;
    std::chrono::milliseconds _lastByteAt{};
    /// When the oldest bytes that the reader holds arrived, or a little later: never earlier.
    std::chrono::milliseconds _unreadSince{};
    /// How many bytes arrived when, over the last silence limit.
    std::deque<std::pair<std::chrono::milliseconds, std::size_t>> _arrivals;

    std::string _token;
    std::size_t _compressAbove = kMaxPayloadBytes;
    std::size_t _maxMessageBytes = kMaxPayloadBytes;

    std::optional<int> _ownId;
    RoomPtr _room;
    std::map<int, UserPtr> _users;
};

}  // namespace Yoln::Sfs
