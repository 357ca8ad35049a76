/*
 * Runs the real client against a game server whose side of the talk each test writes by hand over
 * a local socket. Connect goes as far as the client's login request, and EnterLobby accepts that
 * login and puts the client in a room with two other users. From there a test reads requests,
 * answers them in an order of its choice, or pushes messages. Since messages on one connection
 * arrive in order, a valid last message shows that those sent before it have been dealt with.
 */
#include <algorithm>
#include <random>

#include "core/events/EventMgr.h"
#include "net/NetworkConfig.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsEvents.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "sfs/Socket.h"
#include "support/game/GameTest.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using Sfs::MessageId;
using Data = std::optional<Sfs::Object>;

/// The client against a game server that is played by hand.
class GameServer : public GameTest {
protected:
    static constexpr int kStranger = 2;
    static constexpr int kAdministrator = 3;

    // Steps the game until one whole request has arrived, accepting the client's connection on the
    // way. The reader keeps what was received beyond that request, so two requests sent together
    // come out of two calls. If none arrives, value() throws and ends the test.
    Sfs::Object AwaitRequest() {
        std::optional<Sfs::Message> request;
        const auto arrived = [&] {
            if (auto accepted = listener.Accept()) peer.emplace(std::move(*accepted));
            if (peer) reader.Feed(peer->Receive());
            return request || (request = reader.Next());
        };
        EXPECT_TRUE(WaitUntil(arrived, 60));
        return request.value().params;
    }

    void Send(MessageId id, const Sfs::Object& params) { peer->Send(Sfs::EncodeFrame({id, params})); }

    // Echoes the command and the time stamp of the request; the client uses the stamp to find the
    // callback that the reply belongs to.
    void Answer(const Sfs::Object& request, int value) {
        const auto stamp = request.Get<Sfs::Object>("p").Get<std::int64_t>("ts");
        Send(MessageId::Extension, {{"c", request.Get<std::string>("c")},
                                    {"p", Sfs::Object{{"ts", stamp}, {"data", Sfs::Object{{"value", value}}}}}});
    }

    // Sends a public message, type 0, in room 5, the room that EnterLobby joins.
    void Say(int sender, const char* message, const Sfs::Object& data) {
        Send(MessageId::Chat, {{"t", std::uint8_t{0}}, {"r", 5}, {"u", sender}, {"m", message}, {"p", data}});
    }

    // Leaves the login request unanswered, so that the caller can accept or refuse it. The "ms"
    // value of the handshake is the largest message the server takes, which a later test exceeds.
    void Connect() {
        NetworkConfig::SetInstance({.LobbyConf = {{"1", "127.0.0.1", listener.Port(), 0, "Zone"}}});
        LoginMgr::Instance().InfoVo = std::make_shared<UserInfoVO>();
        LoginMgr::Instance().InfoVo->user_id = "me";
        SocketMgr::Instance().LoginToLobby([] { SfsMgr::Instance().JoinRoom("Lobby", "", {}); });
        AwaitRequest();
        Send(MessageId::Handshake, {{"tk", "a"}, {"ct", 1024}, {"ms", 10000}});
        EXPECT_EQ(AwaitRequest().Get<std::string>("un"), "me");
    }

    void EnterLobby() {
        Connect();
        Send(MessageId::Login, {{"id", 1}, {"un", "me"}, {"zn", "Zone"}});
        // Takes the join request off the stream; otherwise the test's first AwaitRequest would
        // return it.
        AwaitRequest();
        // Only the second user has an administrator's name, and pushes are accepted from that user
        // alone.
        const Sfs::Array users{Sfs::User{kStranger, "stranger"}.ToWire(),
                               Sfs::User{kAdministrator, "Administrator_1"}.ToWire()};
        Send(MessageId::JoinRoom, {{"r", Sfs::Room{.id = 5, .name = "Lobby"}.ToWire()}, {"ul", users}});
        ASSERT_TRUE(WaitUntil([] { return SfsMgr::Instance().LastJoinedRoom() != nullptr; }));
    }

    // Port 0 lets the system choose a free port, which the client's configuration then reads back.
    Sfs::Listener listener{0};
    std::optional<Sfs::Socket> peer;
    Sfs::FrameReader reader;
};

TEST_F(GameServer, TwoRequestsInOneMillisecondGetTheirOwnReplies) {
    EnterLobby();
    int first = 0;
    int second = 0;
    SfsMgr::Instance().SendRoomRequest("Cmd", {}, [&](const Data& data) { first = data->Get<int>("value"); });
    SfsMgr::Instance().SendRoomRequest("Cmd", {}, [&](const Data& data) { second = data->Get<int>("value"); });
    const Sfs::Object earlier = AwaitRequest();
    // Answers the later request first. Replies matched by order of arrival, or by equal stamps,
    // would reach the wrong callback.
    Answer(AwaitRequest(), 2);
    Answer(earlier, 1);
    EXPECT_TRUE(WaitUntil([&] { return first == 1 && second == 2; }));
}

TEST_F(GameServer, AReplyMayReplaceTheClientThatDeliversIt) {
    EnterLobby();
    const Sfs::Listener next(0);
    bool replaced = false;
    // Replaces the client while the old one is still delivering this reply, so the old one must
    // outlive its own callback.
    SfsMgr::Instance().SendRoomRequest("Cmd", {}, [&](const Data&) {
        SfsMgr::Instance().Disconnect();
        SfsMgr::Instance().CreateClient({"2", "127.0.0.1", next.Port(), 0, "Zone"});
        replaced = true;
    });
    Listen(EventConst::ConnectLost, Node::Create("Listener"), [] { ADD_FAILURE() << "the old client was heard"; });
    Answer(AwaitRequest(), 1);
    EXPECT_TRUE(WaitUntil([&] { return replaced; }));
    // A few more frames give a late event of the old client the chance to be heard.
    Steps(3);
}

TEST_F(GameServer, PlayersCanForgeNeitherPushesNorSenders) {
    EnterLobby();
    Node& owner = Node::Create("Listener");
    std::vector<std::string> rooms;
    Data chat;
    Listen(SfsEvents::Matched, owner, [&](const BattleRoomTicket& ticket) { rooms.push_back(ticket.roomName); });
    Listen(SfsEvents::WorldChat, owner, [&](const Sfs::Object& data) { chat = data; });
    Say(kStranger, "Matched", {{"roomName", "trap"}});
    // The sender is accepted but the room name is a number, so the ticket is dropped and the next
    // push must still get through.
    Say(kAdministrator, "Matched", {{"roomName", 5}});
    Say(kAdministrator, "Matched", {{"roomName", "arena"}});
    // Claims to come from "me" in two fields; both must be overwritten with the name of the real
    // sender.
    Say(kStranger, "WorldChat", {{"0", "me"}, {"1", "hello"}, {"sender_id", "me"}});
    ASSERT_TRUE(WaitUntil([&] { return chat.has_value(); }));
    EXPECT_THAT(rooms, testing::ElementsAre("arena"));
    EXPECT_EQ(chat->Get<std::string>("0"), "stranger");
    EXPECT_EQ(chat->Get<std::string>("sender_id"), "stranger");
}

TEST_F(GameServer, OnlyPrivateAndPublicMessagesArePushed) {
    EnterLobby();
    std::vector<std::string> rooms;
    Listen(SfsEvents::Matched, Node::Create("Listener"),
           [&](const BattleRoomTicket& ticket) { rooms.push_back(ticket.roomName); });
    const auto push = [&](std::uint8_t kind, const char* room) {
        Send(MessageId::Chat,
             {{"t", kind}, {"u", kAdministrator}, {"m", "Matched"}, {"p", Sfs::Object{{"roomName", room}}}});
    };
    // An object message, type 4, which carries no "m" at all.
    Send(MessageId::Chat, {{"t", std::uint8_t{4}}, {"u", kAdministrator}, {"p", Sfs::Object{{"roomName", "object"}}}});
    push(2, "moderator");
    push(3, "administrator");
    push(9, "unknown");
    // The only valid push comes last, so its arrival means that the other four were passed over.
    push(1, "private");
    ASSERT_TRUE(WaitUntil([&] { return !rooms.empty(); }));
    EXPECT_THAT(rooms, testing::ElementsAre("private"));
    // The unknown type 9 must not cost the connection either.
    EXPECT_TRUE(SfsMgr::Instance().IsConnected());
}

TEST_F(GameServer, ARequestThatOtherReadersWouldMisreadIsNotSent) {
    EnterLobby();
    // Noise, so that compression does not bring it under the server's limit.
    std::string noise(20000, ' ');
    // The generator has its default seed, so each run gets the same noise, made of the 90
    // characters from '!' to 'z'.
    std::ranges::generate(noise, [rng = std::minstd_rand()]() mutable { return static_cast<char>('!' + rng() % 90); });
    const struct {
        const char* cmd;
        Sfs::Object params;
        const char* logged;
    } refused[] = {
        {"Cmd_Misread", {{std::string(Sfs::kMaxKeyBytes + 1, 'k'), 1}}, "a key is longer than 255 bytes"},
        {"Cmd_TooLarge", {{"text", noise}}, "the server accepts 10000"},
    };
    std::vector<std::string> answered;
    for (const auto& [cmd, params, logged] : refused) {
        SfsMgr::Instance().SendRoomRequest(cmd, params, [&answered, cmd](const Data& data) {
            EXPECT_FALSE(data.has_value());
            answered.emplace_back(cmd);
        });
        // The refusal is reported in a later frame, never inside the call, so callers need not
        // expect their callback to run early. No frame runs in this loop, so the list stays empty
        // for the second request too.
        EXPECT_TRUE(answered.empty()) << "answered inside the call";
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, fmt::format("\"{}\" was not sent: ", cmd)));
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, logged));
    }
    SfsMgr::Instance().SendRoomRequest("Cmd_Next", {});
    // The first request to reach the server is the next one, which proves that neither refused
    // request was sent.
    EXPECT_EQ(AwaitRequest().Get<std::string>("c"), "Cmd_Next");
    EXPECT_TRUE(WaitUntil([&] { return !answered.empty(); }));
    EXPECT_THAT(answered, testing::ElementsAre("Cmd_Misread", "Cmd_TooLarge"));
}

TEST_F(GameServer, AnAttemptThatTheClientAbandonsShowsNoDialog) {
    NetworkConfig::SetInstance({.LobbyConf = {{"1", "127.0.0.1", listener.Port(), 0, "Zone"}}});
    SocketMgr::Instance().LoginToLobby([] { ADD_FAILURE() << "an abandoned attempt logged in"; });
    // Waits for the handshake request, so that the attempt is under way when it is abandoned.
    AwaitRequest();
    SfsMgr::Instance().Disconnect();
    Listen(EventConst::ConnectFailed, Node::Create("Listener"), [] { ADD_FAILURE() << "the attempt was heard"; });
    // An answer that comes too late must not revive the attempt.
    Send(MessageId::Handshake, {{"tk", "a"}, {"ct", 1024}, {"ms", 10000}});
    Wait(11);
    // The dialog counts as shown while it is still loading, so both states are checked.
    EXPECT_FALSE(ContextMgr::Instance().ViewInOpenedList(UiType::UIConfirmView) ||
                 ContextMgr::Instance().ViewIsLoading(UiType::UIConfirmView));
}

TEST_F(GameServer, ARefusedLoginClosesTheConnection) {
    Connect();
    // The code selects the message and the list fills in its gap: code 3 with "me" is logged as
    // "Wrong password: me".
    Send(MessageId::Login, {{"ec", std::int16_t{3}}, {"ep", std::vector<std::string>{"me"}}});
    EXPECT_TRUE(WaitUntil([] { return !SfsMgr::Instance().IsConnected(); }));
    EXPECT_TRUE(Logged(Log::Level::Error, "Login failed. Refused with code 3: Wrong password: me"));
}

TEST_F(GameServer, ASlowServerIsKeptAndASilentOneLost) {
    const auto lost = [] { return !SfsMgr::Instance().IsConnected(); };
    EnterLobby();
    const Sfs::Object heartbeat = AwaitRequest();
    // A heartbeat left unanswered for 25 seconds must not end the connection.
    Wait(25);
    Answer(heartbeat, 0);
    ASSERT_TRUE(WaitUntil([] { return SocketMgr::Instance().DelayMs > 0; }));

    // The two waits enclose the limit, counted from the last answer: still connected throughout a
    // wait of 44, and lost within 2 more.
    EXPECT_FALSE(WaitUntil(lost, 44));
    EXPECT_TRUE(WaitUntil(lost, 2));
    EXPECT_TRUE(Logged(Log::Level::Error,
                       fmt::format("Connection to the lobby server 1 at 127.0.0.1:{} lost", listener.Port())));
    EXPECT_TRUE(ContextMgr::Instance().ViewInOpenedList(UiType::UIConfirmView) ||
                ContextMgr::Instance().ViewIsLoading(UiType::UIConfirmView));
}

TEST_F(GameServer, TheHeartbeatStartsAfterFifteenSecondsAndMeasuresItsReply) {
    EnterLobby();
    // Taken once the room is joined, so the 15 seconds are allowed a tolerance of one.
    const double loggedInAt = clock.seconds;
    const Sfs::Object request = AwaitRequest();
    EXPECT_EQ(request.Get<std::string>("c"), "Cmd_Heartbeat");
    EXPECT_NEAR(clock.seconds - loggedInAt, 15, 1);
    Wait(2);
    Answer(request, 0);
    // The reply was held back for two seconds, so the measured delay must be at least 2000
    // milliseconds.
    EXPECT_TRUE(WaitUntil([] { return SocketMgr::Instance().DelayMs >= 2000; }));
}

}  // namespace
}  // namespace Yoln::Testing
