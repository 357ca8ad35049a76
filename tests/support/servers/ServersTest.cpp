/*
 * Drives the local servers and any number of client connections in one thread, on a clock that
 * moves only when a test waits. `RunUntil` is at the centre: it pumps servers and peers and
 * advances `now` until a condition holds, and the HTTP, login and command helpers all wait through
 * it. Pumping collects each peer's events in its own queue, from which the waiting helpers take
 * the one they want and leave the rest. A peer is connected, logged in and joined to a room in
 * that order.
 */
#include "support/servers/ServersTest.h"

#include <fmt/format.h>

namespace Yoln::Servers {
namespace {

constexpr Duration kStep = 100ms;
/// A request and its reply cross the loopback within a few polls, so the clock stands still for that long.
constexpr int kPollsPerExchange = 4;

}  // namespace

// The servers are polled first, so replies they send can be picked up in the same pass. An event
// that nobody awaits yet stays in its peer's queue.
void ServersTest::Pump() {
    servers.Poll();
    for (Peer& peer : _peers) {
        peer.client.Poll();
        while (auto event = peer.client.NextEvent()) peer.events.push_back(std::move(*event));
    }
}

// The condition is tested before anything else, so one that already holds costs neither a poll nor
// time. With a limit of 1 s, four pumps run at the old time and ten more move the clock by 100 ms
// each; the condition is tested once more at the deadline before this throws.
void ServersTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    const Time deadline = now + limit;
    for (int polls = 0; !condition(); ++polls) {
        if (now >= deadline) throw std::runtime_error("the awaited thing did not happen");
        if (polls >= kPollsPerExchange) now += kStep;
        Pump();
    }
}

// Time is rounded up to whole steps: `Run(250ms)` advances the clock by 300 ms. The limit lies a
// step beyond the end, so running out the time is not taken for a failure. `Run` with zero does
// not pump at all.
void ServersTest::Run(Duration time) {
    RunUntil([this, end = now + time] { return now >= end; }, time + kStep);
}

HttpReply ServersTest::Http(const std::string& method, const std::string& path, const std::string& body) {
    const std::string request =
        fmt::format("{} {} HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", method, path, body.size(), body);
    auto socket = Sfs::Socket::Connect("127.0.0.1", servers.Options().httpPort);
    socket.Send(Sfs::Bytes(request.begin(), request.end()));
    std::string reply;
    // The reply is taken as complete when the server closes the connection, as is usual in
    // HTTP/1.0. Bytes are collected before the state is read, so those that arrive together with
    // the close are kept.
    RunUntil([&] {
        std::ranges::copy(socket.Receive(), std::back_inserter(reply));
        return socket.CurrentState() == Sfs::Socket::State::Closed;
    });
    // Status 0 stands for a connection closed without a single byte. Otherwise, in "HTTP/1.0 200
    // OK", the number is parsed from the first space on and gives 200, and the body begins after
    // the blank line's four characters.
    if (reply.empty()) return {.status = 0};
    return {.status = std::stoi(reply.substr(reply.find(' '))), .body = reply.substr(reply.find("\r\n\r\n") + 4)};
}

// Overwrites any "user_id" in `body`. Throws when the reply's body is not JSON.
ServersTest::Json ServersTest::Post(const std::string& userId, const std::string& endpoint, Json body) {
    body["user_id"] = userId;
    return Json::parse(Http("POST", "/api/game/" + endpoint, body.dump()).body);
}

ServersTest::Json ServersTest::Api(const std::string& userId, const std::string& endpoint, Json body) {
    const Json reply = Post(userId, endpoint, std::move(body));
    // The code checked here is the string inside the envelope, not the HTTP status. A mismatch is
    // recorded and the test goes on; a missing "data" throws.
    EXPECT_EQ(reply.at("code"), "200") << endpoint << ": " << reply;
    return reply.at("data");
}

ServersTest::Peer& ServersTest::Connect(const std::string& userId, int port) {
    // The peers live in a `std::list` so that the references handed out stay valid when more
    // connect. The client's clock reads `now`, the same time that the servers see.
    Peer& peer = _peers.emplace_back(Peer{userId, Sfs::Client([this] { return now.time_since_epoch(); })});
    peer.client.Connect("127.0.0.1", port);
    EXPECT_TRUE(Await<Sfs::ConnectionEvent>(peer).success);
    return peer;
}

ServersTest::Peer& ServersTest::LogIn(const std::string& userId, int port) {
    Peer& peer = Connect(userId, port);
    peer.client.Login(userId, servers.Shared().zonePassword, Zone::kName);
    Await<Sfs::LoginEvent>(peer);
    return peer;
}

void ServersTest::Join(Peer& peer, const std::string& room) {
    peer.client.JoinRoom(room, servers.Shared().roomPassword);
    Await<Sfs::RoomJoinEvent>(peer);
}

ServersTest::Peer& ServersTest::EnterLobby(const std::string& userId) {
    Peer& peer = LogIn(userId, servers.LobbyPort());
    const Object profile{{"nickName", "nick" + userId}, {"avatar", ""}, {"refreshCode", true}};
    // Asked before joining, while the peer has no room, so the command goes out with `kNoRoom`.
    peer.code = Ask(peer, "Cmd_UpdateUserDetail", profile).Get<std::string>("code");
    Join(peer, "Lobby");
    return peer;
}

ServersTest::Peer& ServersTest::EnterBattle(const std::string& userId, const std::string& room) {
    Peer& peer = LogIn(userId, servers.BattlePort());
    Ask(peer, "Cmd_UpdateUserDetailToBattle", {{"nickName", "nick" + userId}, {"avatar", ""}});
    Join(peer, room);
    return peer;
}

// The stamp is shared by all peers and rises with each request, which ties a reply to its
// question: the first request carries 1 and expects 1 back. `Await` takes the oldest response in
// the queue, so an earlier one left unclaimed would fail these checks.
Sfs::Object ServersTest::Ask(Peer& peer, const std::string& command, Object params) {
    const Sfs::RoomPtr room = peer.client.LastJoinedRoom();
    peer.client.SendExtension(command, params.Put("ts", ++_lastStamp), room ? room->id : Sfs::kNoRoom);
    const auto reply = Await<Sfs::ExtensionResponseEvent>(peer);
    EXPECT_EQ(reply.cmd, command);
    EXPECT_EQ(reply.params.Get<std::int64_t>("ts"), _lastStamp);
    return reply.params.Get<Object>("data");
}

// Takes the oldest match and leaves other events in order. One that has already arrived is
// returned without moving the clock. The data is copied out before the event that holds it is
// erased.
Sfs::Object ServersTest::AwaitPush(Peer& peer, const std::string& message, Duration limit) {
    const auto isWanted = [&](const Sfs::Event& event) {
        const auto* push = std::get_if<Sfs::MessageEvent>(&event);
        return push && push->message == message;
    };
    RunUntil([&] { return std::ranges::any_of(peer.events, isWanted); }, limit);
    const auto found = std::ranges::find_if(peer.events, isWanted);
    const Object data = std::get<Sfs::MessageEvent>(*found).data.value();
    peer.events.erase(found);
    return data;
}

// Pumps just once with the clock standing still, so a message that needs more polls or time is not
// included. The result is in order of arrival, and empty when there is none.
std::vector<Sfs::Object> ServersTest::TakePushes(Peer& peer, const std::string& message) {
    Pump();
    std::vector<Object> pushes;
    std::erase_if(peer.events, [&](const Sfs::Event& event) {
        const auto* push = std::get_if<Sfs::MessageEvent>(&event);
        if (!push || push->message != message) return false;
        pushes.push_back(push->data.value());
        return true;
    });
    return pushes;
}

// Looks at the room's current variables rather than at events, so a status already reached returns
// at once. The peer must have joined a room.
void ServersTest::AwaitStatus(Peer& peer, const std::string& status) {
    RunUntil([&] { return Variables(peer).Get<std::string>("status") == status; });
}

}  // namespace Yoln::Servers
