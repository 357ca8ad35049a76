/*
 * Drives a client through handshake, login, room and loss of connection over a local socket, while
 * the test writes the server's frames by hand. Client and server share one thread, so the waiting
 * helpers poll the client and read the peer in turns. Time is the fixture's own counter, which
 * lets a test stop one millisecond short of a limit and then step onto it. The first AwaitRequest
 * accepts the connection, and has to come before any Reply. Connect does this, and EnterRoom goes
 * on from there into room 5, where user 2 is present.
 */
#include <gmock/gmock.h>

#include "sfs/Client.h"

namespace Yoln::Sfs {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kSilenceLimit = 45s;

/// A client, and the server's end of its connection played by hand.
class ClientTest : public testing::Test {
protected:
    // Takes the next event and throws if it is not a T, so a test has to await events in the exact
    // order in which they come. The clock stands still meanwhile: a timeout that a test waits for
    // must already have been added to now.
    template <class T>
    T Await() {
        while (true) {
            client.Poll();
            if (const auto event = client.NextEvent()) return std::get<T>(*event);
        }
    }

    // Accepts the connection on first use, then reads until a whole request is there. A second
    // request that arrived with the first stays in the reader for the next call.
    Message AwaitRequest() {
        while (true) {
            client.Poll();
            if (!peer) {
                if (auto accepted = listener.Accept()) peer.emplace(std::move(*accepted));
                continue;
            }
            requests.Feed(peer->Receive());
            if (auto request = requests.Next()) return *request;
        }
    }

    // Needs the peer that AwaitRequest sets. The client learns of the frame only when it is polled
    // later.
    void Reply(MessageId id, const Object& params) { peer->Send(EncodeFrame({id, params})); }

    /// What the client makes of the time that has passed, with nothing more on its way from the server.
    std::optional<Event> After(std::chrono::milliseconds time) {
        now += time;
        client.Poll();
        return client.NextEvent();
    }

    /// Sends a frame a second's share at a time, and answers the first event that the client makes of it.
    std::optional<Event> Trickle(const Bytes& frame, std::size_t bytesPerSecond) {
        for (std::size_t sent = 0; sent < frame.size() && client.IsConnected(); sent += bytesPerSecond) {
            // The clock moves before the bytes are sent, so that LastByteAt can equal now only
            // after the client has read some of this second's share.
            now += 1s;
            peer->Send(ByteSpan(frame).subspan(sent, std::min(bytesPerSecond, frame.size() - sent)));
            std::optional<Event> event;
            // Waits for the socket to hand the bytes over. Without this the clock could run ahead
            // of them, and a steady link would look like a silent one.
            while (!event && client.IsConnected() && client.LastByteAt() != now) {
                client.Poll();
                event = client.NextEvent();
            }
            if (event || (event = client.NextEvent())) return event;
        }
        return std::nullopt;
    }

    static bool IsReply(const std::optional<Event>& event) {
        return event && std::holds_alternative<ExtensionResponseEvent>(*event);
    }

    bool IsLost(const std::optional<Event>& event) {
        // No event answers false, while an event of another type makes std::get throw, which fails
        // the test too.
        return event && std::get<ConnectionLostEvent>(*event).reason == DisconnectReason::Unknown;
    }

    void Connect(const std::string& host = "127.0.0.1") {
        client.Connect(host, listener.Port());
        ASSERT_EQ(AwaitRequest().params.Get<std::string>("api"), "1.7.15");
        ASSERT_FALSE(client.IsConnected());
        // The "tk" value given here is the salt for passwords, on which the digest test relies.
        Reply(MessageId::Handshake, {{"tk", "a"}, {"ct", 1024}, {"ms", 10000}});
        ASSERT_TRUE(Await<ConnectionEvent>().success);
    }

    void EnterRoom() {
        Connect();
        // The login reply is sent without a call to Login, so no login request is left in the
        // reader for tests that read requests afterwards.
        Reply(MessageId::Login, {{"id", 1}, {"un", "me"}, {"zn", "Zone"}});
        Await<LoginEvent>();
        const Room room{.id = 5, .name = "Lobby", .variables = {{"turn", 1}, {"old", true}}};
        Reply(MessageId::JoinRoom, {{"r", room.ToWire()}, {"ul", Array{User{2, "friend"}.ToWire()}}});
        Await<RoomJoinEvent>();
    }

    // Declared before the client, whose clock function reads it, so it exists before the client is
    // made and outlives it.
    std::chrono::milliseconds now{0};
    // Port 0 lets the system choose a free port, which Port() then tells.
    Listener listener{0};
    std::optional<Socket> peer;
    FrameReader requests;
    Client client{[this] { return now; }, kSilenceLimit};
};

TEST_F(ClientTest, ResolvesANameAndLogsInWithTheSaltedDigest) {
    Connect("localhost");
    // The salt "a" from the handshake goes before the password "bc", which makes the "abc" of the
    // digest below.
    client.Login("me", "bc", "Zone");
    EXPECT_EQ(AwaitRequest().params.Get<std::string>("pw"), "900150983cd24fb0d6963f7d28e17f72");  // MD5 of "abc"

    Reply(MessageId::Login, {{"ec", std::int16_t{3}}, {"ep", std::vector<std::string>{"me"}}});
    EXPECT_EQ(Await<LoginErrorEvent>().code, Refusal::BadPassword);
}

TEST_F(ClientTest, ReadsRefusalsByTheProtocolsNumbers) {
    Connect();
    // The number in "ec" chooses the refusal, and the text in "ep" is put into its message.
    const std::map<std::int16_t, std::pair<Refusal, std::string>> refusals{
        {1, {Refusal::UnknownZone, "Requested Zone Nowhere does not exist"}},
        {2, {Refusal::UnknownUserName, "User name Nowhere is not recognized"}},
        {3, {Refusal::BadPassword, "Wrong password: Nowhere"}},
    };
    for (const auto& [number, expected] : refusals) {
        Reply(MessageId::Login, {{"ec", number}, {"ep", std::vector<std::string>{"Nowhere"}}});
        const auto refusal = Await<LoginErrorEvent>();
        EXPECT_EQ(refusal.code, expected.first) << number;
        EXPECT_EQ(refusal.errorMessage, expected.second) << number;
    }
}

TEST_F(ClientTest, AnAttemptFailsWhenRefusedOrUnanswered) {
    client.Connect("127.0.0.1", listener.Port());
    // A connection made late, as on a lossy link, still has the whole of the handshake's time.
    now += Client::kConnectTimeout - 1ms;
    AwaitRequest();
    now += Client::kHandshakeTimeout - 1ms;
    EXPECT_FALSE(client.NextEvent());
    now += 1ms;
    EXPECT_FALSE(Await<ConnectionEvent>().success);

    Client refused([] { return 0ms; });
    // The temporary listener is gone at the end of this statement, so nobody listens by the time
    // the loop polls. This client's clock stays at zero, so the failure cannot come from a
    // timeout.
    refused.Connect("127.0.0.1", Listener(0).Port());
    std::optional<Event> event;
    while (!(event = refused.NextEvent())) refused.Poll();
    EXPECT_FALSE(std::get<ConnectionEvent>(*event).success);
}

TEST_F(ClientTest, AnUnansweredLoginLosesTheConnection) {
    Connect();
    client.Login("me", "", "Zone");
    AwaitRequest();
    EXPECT_FALSE(After(Client::kLoginTimeout - 1ms));
    EXPECT_TRUE(IsLost(After(1ms)));
}

TEST_F(ClientTest, AServerThatSendsNothingIsLostAtTheLimit) {
    EnterRoom();
    EXPECT_FALSE(After(kSilenceLimit - 1ms));
    // A message starts the silence count anew. Without it, the next wait would already run past
    // the limit.
    Reply(MessageId::Extension, {{"c", "slow"}});
    Await<ExtensionResponseEvent>();

    EXPECT_FALSE(After(kSilenceLimit - 1ms));
    EXPECT_TRUE(IsLost(After(1ms)));
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(ClientTest, AFrameThatNeverEndsIsLostAtTheLimitThoughBytesKeepComing) {
    EnterRoom();
    // Sent together, so that the frame begins when the reply is read.
    Bytes bytes = EncodeFrame({MessageId::Extension, {{"c", "before"}}});
    // Only the start of a frame, the rest of which never comes.
    const Bytes endless{0x80, 0xff, 0xff, 0x12};
    bytes.insert(bytes.end(), endless.begin(), endless.end());
    peer->Send(bytes);
    Await<ExtensionResponseEvent>();

    // The limit for an unfinished frame runs from its beginning: 22.5 seconds, two more bytes, and
    // another 22.5 seconds make the full 45, and the new bytes do not extend it.
    EXPECT_FALSE(After(kSilenceLimit / 2));
    peer->Send(Bytes{0x00, 0x00});
    EXPECT_FALSE(After(kSilenceLimit / 2 - 1ms));
    EXPECT_TRUE(IsLost(After(1ms)));
}

TEST_F(ClientTest, AFrameIsKeptWhileItArrivesAtTheSlowestLinksRateAndLostWhenSlower) {
    EnterRoom();
    // Many times what the silence limit would let through at these rates.
    const Bytes frame = EncodeFrame({MessageId::Extension, {{"c", std::string(40000, 'x')}}});
    EXPECT_TRUE(IsReply(Trickle(frame, Client::kSlowestLinkBytesPerSecond)));
    // At 450 bytes a second the frame takes about 89 seconds, nearly twice the silence limit, and
    // still arrives. The rate that loses the connection has to be tried last.
    EXPECT_TRUE(IsReply(Trickle(frame, 450)));
    EXPECT_TRUE(IsLost(Trickle(frame, Client::kSlowestLinkBytesPerSecond / 2)));
}

TEST_F(ClientTest, EachUpdateKeepsTheRoomAsItThenWas) {
    EnterRoom();
    // A null value removes the variable: "old" is missing from the room afterwards, yet is listed
    // among the changed ones.
    Reply(MessageId::RoomVariables, {{"r", 5}, {"vl", VariablesToWire({{"turn", 2}, {"old", Value()}})}});
    // The client is not in room 6, so this must raise no event; the second await below is for the
    // update to 3.
    Reply(MessageId::RoomVariables, {{"r", 6}, {"vl", VariablesToWire({{"turn", 99}})}});
    Reply(MessageId::RoomVariables, {{"r", 5}, {"vl", VariablesToWire({{"turn", 3}})}});

    const auto first = Await<RoomVariablesEvent>();
    // Lets the last update take effect before the checks, which show that the room held by the
    // first event still has turn 2.
    Await<RoomVariablesEvent>();
    EXPECT_THAT(first.changedVars, testing::ElementsAre("turn", "old"));
    EXPECT_EQ(first.room->variables.ToJson(), R"({"turn":2})");
    EXPECT_EQ(client.LastJoinedRoom()->variables.Get<int>("turn"), 3);
}

TEST_F(ClientTest, AMessageCarriesItsSenderWhileTheyAreInTheRoom) {
    EnterRoom();
    const Object chat{{"t", std::uint8_t{0}}, {"u", 2}, {"m", "WorldChat"}, {"p", 42}};
    // An unknown message number must be passed over. Like the two updates about user 2 below, it
    // may raise no event, since awaiting a MessageEvent would throw on it.
    Reply(static_cast<MessageId>(777), {});
    Reply(MessageId::UserVariables, {{"u", 2}, {"vl", VariablesToWire({{"nickName", "Bo"}})}});
    Reply(MessageId::Chat, chat);
    Reply(MessageId::UserLeft, {{"r", 5}, {"u", 2}});
    Reply(MessageId::Chat, chat);

    const auto message = Await<MessageEvent>();
    EXPECT_EQ(message.sender->variables.Get<std::string>("nickName"), "Bo");
    // The "p" of this chat is a number and not an object, so the event has no data.
    EXPECT_FALSE(message.data);
    EXPECT_EQ(Await<MessageEvent>().sender, nullptr);
}

TEST_F(ClientTest, ReadsMessagesOfEveryKind) {
    EnterRoom();
    const Object data{{"x", 1}};
    Reply(MessageId::Chat, {{"t", std::uint8_t{4}}, {"r", 5}, {"u", 2}, {"p", data}});
    Reply(MessageId::Chat, {{"t", std::uint8_t{2}}, {"u", 2}, {"m", "Be kind"}, {"p", Object()}});

    const auto object = Await<MessageEvent>();
    EXPECT_EQ(object.kind, ChatKind::Object);
    EXPECT_EQ(object.message, "");
    EXPECT_EQ(object.data, data);
    EXPECT_EQ(Await<MessageEvent>().kind, ChatKind::Moderator);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(ClientTest, DisconnectingIsImmediateButFlushesWhatWasSent) {
    EnterRoom();
    // Left unread on purpose of the check below: the next event must be the loss itself, not this
    // message.
    Reply(MessageId::Extension, {{"c", "unread"}});
    client.SendExtension("Cmd_LeaveBattle", {}, 5);
    client.Disconnect();

    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(Await<ConnectionLostEvent>().reason, DisconnectReason::Manual);
    // The client is still polled after disconnecting, and the peer must get the command first and
    // the goodbye after it.
    EXPECT_EQ(AwaitRequest().params.Get<std::string>("c"), "Cmd_LeaveBattle");
    EXPECT_EQ(AwaitRequest().id, MessageId::Goodbye);
}

TEST_F(ClientTest, WhatCameBeforeAKickIsStillDelivered) {
    Connect();
    Reply(MessageId::Extension, {{"c", "last"}});
    Reply(MessageId::Disconnection, {{"dr", std::uint8_t{1}}});
    // Closes the server's end straight after the two messages. The client must still deliver the
    // first, and report the loss once, as a kick and not as a broken link.
    peer.reset();

    EXPECT_EQ(Await<ExtensionResponseEvent>().cmd, "last");
    EXPECT_EQ(Await<ConnectionLostEvent>().reason, DisconnectReason::Kick);
    EXPECT_FALSE(client.NextEvent());
}

TEST_F(ClientTest, AMalformedMessageEndsTheConnection) {
    EnterRoom();
    Reply(MessageId::RoomVariables, {{"r", 5}, {"vl", Array{"not a variable"}}});
    EXPECT_EQ(Await<ConnectionLostEvent>().reason, DisconnectReason::Unknown);
    // Losing the connection also clears the joined room.
    EXPECT_EQ(client.LastJoinedRoom(), nullptr);
}

}  // namespace
}  // namespace Yoln::Sfs
