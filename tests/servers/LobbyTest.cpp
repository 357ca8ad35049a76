/*
 * Plays people at a running lobby, each through a client of its own, and judges the servers by the
 * replies, pushes and disconnects that come back. Ask returns the reply to one command, while
 * AwaitPush and TakePushes read what other players' commands set off. Logins come first, then bad
 * input and faults, chat, teams, matching, bots and the bounty queue. A team is joined with the
 * host's id and code, and a match is followed by the room name in its "Matched" push. Where a test
 * expects silence, it first lets time run or awaits a later message.
 */
#include "servers/accounts/Profile.h"
#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

using Sfs::Array;

class LobbyTest : public ServersTest {
protected:
    // AddVeteran yields the id that EnterLobby takes. Tests hold several of the returned
    // references at once, so a peer must stay where it is when others enter.
    Peer& Veteran(const std::string& openId) { return EnterLobby(servers.AddVeteran(openId)); }
    LobbyBots& Bots() { return servers.Running().Lobby().Hall().Bots(); }

    // Takes the id and the code apart from any host, so that a test can pair a real host with a
    // stale code, or a real code with an id that nobody has.
    Object Accept(Peer& guest, const std::string& inviterId, const std::string& code) {
        return Ask(guest, "Cmd_AcceptInvitationOutGame", {{"inviterId", inviterId}, {"code", code}});
    }
    Object Accept(Peer& guest, const Peer& host) { return Accept(guest, host.userId, host.code); }
    // With match false this withdraws a search that is under way. The result is the server's
    // "success", so a false return means a refusal and not a cancelled search.
    bool Match(Peer& peer, bool match = true) {
        return Ask(peer, "Cmd_Match", {{"match", match}}).Get<bool>("success");
    }
    // The push comes some time after Match has returned, hence the longer wait. EnterBattle needs
    // this name to follow the player into the room.
    std::string AwaitRoom(Peer& peer) { return AwaitPush(peer, "Matched", 30s).Get<std::string>("roomName"); }
};

TEST_F(LobbyTest, ChecksZoneNameAndPasswords) {
    const std::string me = servers.AddVeteran("me");
    const std::string& password = servers.Shared().zonePassword;
    Peer& peer = Connect(me, servers.LobbyPort());
    // Each call logs in over the same connection, so a refusal must leave the client connected and
    // able to try again.
    const auto refusal = [&](const std::string& name, const std::string& secret, const std::string& zone) {
        peer.client.Login(name, secret, zone);
        return Await<Sfs::LoginErrorEvent>(peer).code;
    };
    // The number itself, which other clients read, and the zone where its text wants it.
    EXPECT_EQ(refusal(me, password, "Elsewhere"), Sfs::Refusal{1});
    peer.client.Login(me, password, "Elsewhere");
    EXPECT_EQ(Await<Sfs::LoginErrorEvent>(peer).errorMessage, "Requested Zone Elsewhere does not exist");
    EXPECT_EQ(refusal(me, "guess", Zone::kName), Sfs::Refusal::BadPassword);
    // The password is the right one here. The name alone gets the login refused, with the same
    // code as a wrong password.
    EXPECT_EQ(refusal("Administrator_1", password, Zone::kName), Sfs::Refusal::BadPassword);

    // The refused attempts under this name must not have left a session behind, or this login
    // would be turned away too.
    Peer& first = LogIn(me, servers.LobbyPort());
    EXPECT_EQ(refusal(me, password, Zone::kName), Sfs::Refusal::AlreadyLoggedIn);
    // The room has a password of its own, and failing it brings a join error on a session that is
    // already logged in.
    first.client.JoinRoom("Lobby", "guess");
    EXPECT_EQ(Await<Sfs::RoomJoinErrorEvent>(first).code, Sfs::Refusal::WrongRoomPassword);
}

TEST_F(LobbyTest, ASessionThatHasGoneQuietEndsSoThatItsPlayerCanLogInAgain) {
    servers.Options().endSilentSessions = true;
    const std::string me = servers.AddVeteran("me");
    Peer& stale = LogIn(me, servers.LobbyPort());
    Peer& again = Connect(me, servers.LobbyPort());
    const auto logIn = [&] {
        again.client.Login(me, servers.Shared().zonePassword, Zone::kName);
        // Waiting for an event gives front() something to take. The exchange then empties the
        // list, so that the next call can't return the answer to an earlier login.
        RunUntil([&] { return !again.events.empty(); });
        return std::exchange(again.events, {}).front();
    };
    // A step of the wall clock, as when it is set, is no silence.
    now += 7h;
    Run(Zone::kSilenceLimit - 2s);
    // Short of the limit the quiet session still holds the name. After the further second the
    // login goes through, and the old client is told that its connection is gone.
    EXPECT_EQ(std::get<Sfs::LoginErrorEvent>(logIn()).code, Sfs::Refusal::AlreadyLoggedIn);
    Run(1s);
    EXPECT_TRUE(std::holds_alternative<Sfs::LoginEvent>(logIn()));
    Await<Sfs::ConnectionLostEvent>(stale);
}

TEST_F(LobbyTest, BadInputCostsOnlyItsSender) {
    Peer& bystander = Veteran("a");
    Peer& rude = Veteran("b");
    // A string where a bool belongs and an unknown command both get a plain refusal. The
    // connection outlives them, as the second command is answered on it.
    EXPECT_FALSE(Ask(rude, "Cmd_Match", {{"match", "yes"}}).Get<bool>("success"));
    EXPECT_FALSE(Ask(rude, "Cmd_Unheard").Get<bool>("success"));
    // An extension message without the fields that name a command can't be answered, so it costs
    // the sender the connection.
    rude.client.Send({Sfs::MessageId::Extension, {{"c", 1}}});
    Await<Sfs::ConnectionLostEvent>(rude);

    // This client is connected but has not logged in, and a command sent in that state ends its
    // connection.
    Peer& stranger = Connect("nobody", servers.LobbyPort());
    stranger.client.SendExtension("Cmd_Heartbeat", {{"ts", std::int64_t{1}}});
    Await<Sfs::ConnectionLostEvent>(stranger);
    EXPECT_TRUE(Match(bystander));
}

TEST_F(LobbyTest, FaultsAndCutsReachTheClient) {
    Peer& garbled = Veteran("a");
    servers.RefuseNext("Cmd_Match");
    EXPECT_FALSE(Match(garbled));
    servers.GarbleNext("Cmd_Match");
    // Sent through the client and not through Ask, because the garbled answer breaks the
    // connection instead of arriving as a reply. The room id has to be passed by hand here.
    garbled.client.SendExtension("Cmd_Match", {{"ts", std::int64_t{1}}}, garbled.client.LastJoinedRoom()->id);
    EXPECT_NE(Await<Sfs::ConnectionLostEvent>(garbled).detail, "");

    Peer& banned = Veteran("b");
    servers.Cut(banned.userId, Sfs::DisconnectReason::Ban);
    EXPECT_EQ(Await<Sfs::ConnectionLostEvent>(banned).reason, Sfs::DisconnectReason::Ban);

    Peer& stranded = Veteran("c");
    // Stopping drops the clients, while the accounts outlive the restart: the same id enters the
    // lobby again and can match.
    servers.Stop();
    Await<Sfs::ConnectionLostEvent>(stranded);
    servers.Start();
    EXPECT_TRUE(Match(EnterLobby(stranded.userId)));
}

TEST_F(LobbyTest, AProfileIsRefusedWhereTheAccountServerWouldRefuseIt) {
    Peer& peer = LogIn(servers.AddVeteran("a"), servers.LobbyPort());
    // The limits count bytes, and a text of exactly the limit still passes. One byte more must be
    // refused.
    const std::string longest(kMaxNickBytes, 'n');
    // The nick that is not UTF-8 is short enough to pass the length check. It stops in the middle
    // of a multi-byte sequence, so its encoding alone must get it refused.
    const struct {
        const char* what;
        std::string nick;
        std::string avatar;
        bool taken;
    } profiles[] = {
        {"the longest", longest, std::string(kMaxAvatarBytes, 'a'), true},
        {"a longer nick", longest + "n", "", false},
        {"no nick", "", "", false},
        {"a nick not in UTF-8", "\xE6\x97", "", false},
        {"a longer avatar", "n", std::string(kMaxAvatarBytes + 1, 'a'), false},
    };
    for (const auto& [what, nick, avatar, taken] : profiles) {
        const Object reply = Ask(peer, "Cmd_UpdateUserDetail", {{"nickName", nick}, {"avatar", avatar}});
        // A reply without "success" counts as taken, so a refusal has to say false outright.
        EXPECT_EQ(reply.GetOr("success", true), taken) << what;
    }
}

TEST_F(LobbyTest, RelaysOnlyChatAndTeamChatStaysInTheTeam) {
    Peer& host = Veteran("a");
    Peer& guest = Veteran("b");
    Peer& outsider = Veteran("c");
    Accept(guest, host);

    // If it were relayed, this message would look like the server's own "Matched" push and send
    // others to a made-up room.
    outsider.client.SendPublicMessage("Matched", {{"roomName", "trap"}});
    outsider.client.SendPublicMessage("WorldChat", {{"1", "hello"}});
    for (Peer* peer : {&host, &outsider}) EXPECT_EQ(AwaitPush(*peer, "WorldChat").Get<std::string>("1"), "hello");
    // The forged message was sent before the chat that has just arrived, so had it been relayed,
    // it would be here by now.
    EXPECT_THAT(TakePushes(host, "Matched"), testing::IsEmpty());

    // The guest writes the host's id into the chat as its sender. The server must put the real
    // sender there, which is why both members read the guest's id in field "0".
    Ask(guest, "Cmd_SendMessageToTeam", {{"chat", Object{{"0", host.userId}, {"1", "psst"}}}});
    for (Peer* peer : {&host, &guest}) EXPECT_EQ(AwaitPush(*peer, "PublicChat").Get<std::string>("0"), guest.userId);
    EXPECT_THAT(TakePushes(outsider, "PublicChat"), testing::IsEmpty());
}

TEST_F(LobbyTest, MembersJoinLeaveAndAreKickedOrDisbanded) {
    Peer& host = Veteran("a");
    Peer& guest = Veteran("b");
    const auto members = Accept(guest, host).Get<Array>("members");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members.Get<Object>(1).Get<int>("role"), 2);
    EXPECT_EQ(AwaitPush(host, "AcceptInvitation").Get<Object>("member").Get<std::string>("userId"), guest.userId);
    // The account server reports the team as well, as the code and the host's id joined by a
    // comma.
    EXPECT_EQ(Api(guest.userId, "getDetail").at("battle").at("team_code"), host.code + "," + host.userId);

    // A guest may not kick the host, while the host may kick a guest. The kicked player gets a
    // push with their own id.
    EXPECT_FALSE(Ask(guest, "Cmd_KickFromTeam", {{"userId", host.userId}}).Get<bool>("success"));
    Ask(host, "Cmd_KickFromTeam", {{"userId", guest.userId}});
    EXPECT_EQ(AwaitPush(guest, "KickUserFromTeam").Get<std::string>("userId"), guest.userId);

    // A kick neither bars the guest nor uses up the code, so the same invitation works again.
    Accept(guest, host);
    Ask(guest, "Cmd_LeaveCurrentTeam");
    // Leaving is announced by the same push as joining, with the status "OUT". The host also has
    // the pushes of the joins waiting, so the last one is the one to read.
    EXPECT_EQ(TakePushes(host, "AcceptInvitation").back().Get<std::string>("status"), "OUT");

    Accept(guest, host);
    // When the host leaves, the team ends for the guest too, instead of passing to them.
    Ask(host, "Cmd_LeaveCurrentTeam");
    EXPECT_TRUE(AwaitPush(guest, "TeamDisbanded").Get<bool>("showTip"));
}

TEST_F(LobbyTest, EachInvitationErrorHasItsWord) {
    Peer& host = EnterLobby(servers.AddNewcomer("a"));
    Peer& guest = Veteran("b");
    EXPECT_EQ(Accept(guest, "404", host.code).Get<std::string>("error"), "InviterOffline");
    // JoinTeamOf returns false once no further bot fits, so the loop below leaves the host with a
    // full team.
    EXPECT_EQ(Accept(guest, host.userId, "stale").Get<std::string>("error"), "InvitationExpired");
    while (Bots().JoinTeamOf(host.userId)) continue;
    EXPECT_EQ(Accept(guest, host).Get<std::string>("error"), "RoomIsFull");
    Match(host);
    AwaitRoom(host);
    // The id and the code are the same as for the full team. Being in a match changes the answer,
    // so this step has to follow the others.
    EXPECT_EQ(Accept(guest, host).Get<std::string>("error"), "InviterISGaming");
}

TEST_F(LobbyTest, SearchingTeamsShareARoomAndATeamOutlastsItsMatch) {
    Peer& host = Veteran("a");
    Peer& guest = Veteran("b");
    Peer& loner = Veteran("c");
    Accept(guest, host);
    // A guest can't start the team's search, yet further down the same guest can call it off.
    EXPECT_FALSE(Match(guest));

    Match(host);
    EXPECT_TRUE(AwaitPush(guest, "Matching").Get<bool>("match"));
    // The search is announced to the other member and not to the host, who has the reply to go by.
    EXPECT_THAT(TakePushes(host, "Matching"), testing::IsEmpty());
    Match(guest, false);
    AwaitPush(host, "CancelMatch");
    // Long enough for a cancelled search to show itself, if it were still queued, by a "Matched"
    // push.
    Run(20s);
    EXPECT_THAT(TakePushes(host, "Matched"), testing::IsEmpty());

    Match(host);
    Match(loner);
    const std::string room = AwaitRoom(host);
    EXPECT_EQ(AwaitRoom(guest), room);
    EXPECT_EQ(AwaitRoom(loner), room);
    for (Peer* peer : {&host, &guest, &loner}) peer->client.Disconnect();
    // Lets the servers take in the three disconnects. The room and the team must still stand for
    // players who have gone.
    Pump();

    const Json detail = Api(guest.userId, "getDetail");
    EXPECT_EQ(detail.at("room").at("id"), room);
    EXPECT_EQ(detail.at("team").size(), 2u);
    BattleRoom& match = *servers.Running().Battle().RoomOf(host.userId);
    // Three people searched, so the other five seats were filled by the server.
    EXPECT_EQ(match.Players().size(), 8u);
    EXPECT_TRUE(match.PlayerOf(guest.userId).inTeam);
    EXPECT_FALSE(match.PlayerOf(loner.userId).inTeam);
}

TEST_F(LobbyTest, BotsAnswerAPostAndLeaveWhenKeptWaiting) {
    servers.Options().sociableBots = true;
    Peer& me = Veteran("me");
    me.client.SendPublicMessage("WorldChat", {{"1", "join me"}, {"t", "{}"}});
    AwaitPush(me, "AcceptInvitation");
    // Status 3 is readiness. Left waiting, the bot falls back to 2, and then the leader's search
    // is refused because a guest is not ready.
    EXPECT_EQ(AwaitPush(me, "UserStatusChanged").Get<int>("status"), 3);
    EXPECT_EQ(AwaitPush(me, "UserStatusChanged", 3min).Get<int>("status"), 2);
    EXPECT_FALSE(Match(me));
    EXPECT_EQ(AwaitPush(me, "AcceptInvitation").Get<std::string>("status"), "OUT");
}

TEST_F(LobbyTest, ABotLeaderKicksADawdlerAndMatchesWithAReadyGuest) {
    Peer& me = Veteran("me");
    Bots().Recruit(me.userId);
    // The bot's post carries its invitation as JSON text inside field "t", with the id and the
    // code that Accept needs.
    const Json post = Json::parse(AwaitPush(me, "WorldChat").Get<std::string>("t"));
    ASSERT_TRUE(Accept(me, post.at("uid"), post.at("code")).Get<bool>("success"));
    AwaitPush(me, "KickUserFromTeam");

    // The first time the guest joined without reporting ready and was kicked. The same invitation
    // works again, and status 3 makes the bot start the search.
    Accept(me, post.at("uid"), post.at("code"));
    Ask(me, "Cmd_UpdateUserStatus", {{"status", 3}});
    EXPECT_TRUE(AwaitPush(me, "Matching").Get<bool>("match"));
    AwaitRoom(me);
}

TEST_F(LobbyTest, TheBountyNeedsItsWindowUnlockAndStake) {
    const auto queue = [&](Peer& peer) { return Ask(peer, "Cmd_MatchBountyMode").Get<bool>("success"); };
    Peer& me = Veteran("me");
    Peer& poor = Veteran("poor");
    Peer& novice = EnterLobby(servers.AddNewcomer("new"));
    // One short of the stake of 4000. The novice gets the full stake, so that the missing unlock
    // is the one thing left to refuse them for.
    servers.ChangeAccount(poor.userId, [](Account& account) { account.gold = 3999; });
    servers.ChangeAccount(novice.userId, [](Account& account) { account.gold = 4000; });
    const auto gold = servers.AccountOf(me.userId).gold;
    // This player has the gold and the unlock, so the refusal comes from the hour. Moving the
    // clock on by seven hours opens the window.
    EXPECT_FALSE(queue(me));
    EXPECT_THAT(TakePushes(me, "UserStatusChanged"), testing::IsEmpty());
    now += 7h;
    EXPECT_FALSE(queue(poor));
    EXPECT_FALSE(queue(novice));

    ASSERT_TRUE(queue(me));
    AwaitPush(me, "AnyBodyJoinTheBounty");
    Peer& player = EnterBattle(me.userId, AwaitRoom(me));
    EXPECT_EQ(servers.AccountOf(me.userId).gold, gold - 4000);
    EXPECT_EQ(Variables(player).Get<int>("roomType"), 100);
    const auto users = Ask(player, "Cmd_CreateUser").Get<Array>("users").ToVector<Object>();
    // Field "15" reads "3" for all eight users, which includes those that the server added.
    EXPECT_EQ(std::ranges::count(users, "3", [](const Object& user) { return user.Get<std::string>("15"); }), 8);
    // The sync must not overtake the reply to Cmd_CreateUser. It is due afterwards, so it is first
    // found missing and then awaited.
    EXPECT_THAT(TakePushes(player, "MatchingUsersSync"), testing::IsEmpty());
    AwaitPush(player, "MatchingUsersSync");
}

}  // namespace
}  // namespace Yoln::Servers
