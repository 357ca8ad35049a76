/*
 * Throws random commands with random arguments at the lobby and at a battle, and checks the few
 * rules that must hold whatever happens. In the lobby no player may sit in two teams. In the
 * battle money may not go below zero, the match has to finish, and each person's record has to
 * grow by one result.
 */
#include "servers/tables/Queries.h"
#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

/// People who send any command at any moment. The sanitizers and an escaping exception do most of the judging.
class UnrulyPlayersTest : public ServersTest {
protected:
    // Seeded from the world's own generator, so the commands follow from the same seed as the
    // servers' luck.
    Random chance{servers.Shared().random.Seed()};
};

TEST_F(UnrulyPlayersTest, NobodyEndsUpInTwoTeams) {
    constexpr std::array kCommands{"Cmd_AcceptInvitationOutGame", "Cmd_LeaveCurrentTeam", "Cmd_KickFromTeam",
                                   "Cmd_UpdateUserStatus",        "Cmd_SetRoomSize",      "Cmd_Match",
                                   "Cmd_QueryUsersInLobbyRoom",   "Cmd_MatchBountyMode",  "Cmd_SyncUserScene"};
    // Opens the bounty window, without which Cmd_MatchBountyMode would be turned away at every
    // step.
    now += 7h;
    servers.Options().sociableBots = true;
    LobbyRoom& hall = servers.Running().Lobby().Hall();
    std::vector<Peer*> peers;
    for (const char* device : {"a", "b", "c", "d"}) peers.push_back(&EnterLobby(servers.AddVeteran(device)));

    for (int step = 0; step < 600; ++step) {
        Peer& peer = *chance.Pick(peers);
        // About one step in ten also has a bot try to join, so that seats are taken by others
        // between a player's commands.
        if (chance.Chance(0.1)) hall.Bots().JoinTeamOf(peer.userId);
        // This may be the sender's own id, which makes people invite and kick themselves too.
        const std::string other = chance.Pick(peers)->userId;
        const Team* team = hall.AllTeams().Find(other);
        // One set of fields serves all the commands, so whichever is picked finds its arguments
        // among them. The code is real when the other player has a team and empty when not, and
        // the ranges reach past sensible values on purpose.
        Ask(peer, chance.Pick(kCommands),
            {{"inviterId", other},
             {"userId", other},
             {"userIds", Sfs::Array{other}},
             {"code", team ? team->code : ""},
             {"status", chance.Between(-1, 4)},
             {"size", chance.Between(3, 8)},
             {"scene", "nowhere"},
             {"match", chance.Chance(0.3)}});
        now += 200ms;

        // Counts the seats of the player who has just acted, across all teams. None is fine, as
        // after leaving. Two would mean that a join had not given up the old seat.
        int seats = 0;
        for (const Team& each : hall.AllTeams().All()) {
            seats += static_cast<int>(std::ranges::count(each.members, peer.userId, &Member::userId));
        }
        ASSERT_LE(seats, 1);
    }
}

TEST_F(UnrulyPlayersTest, AMatchStillEndsAndSettlesEveryoneOnce) {
    constexpr std::array kCommands{
        "Cmd_CreateUser",      "Cmd_SelectHero",   "Cmd_UseProp",  "Cmd_VoteExtra",       "Cmd_LoadingFinished",
        "Cmd_UserReady",       "Cmd_UserSync",     "Cmd_BuyCard",  "Cmd_RefreshCardPool", "Cmd_RefreshEquipmentPool",
        "Cmd_SelectEquipment", "Cmd_LockCardPool", "Cmd_UsersSync"};
    // Little health makes for few rounds, which keeps the match short.
    servers.Options().match.startingHp = 8;
    // A room for six with four people in it leaves two seats over.
    MatchPlan plan{.roomType = RoomTypeOfSize(tables, 6).id};
    for (const char* device : {"a", "b", "c", "d"}) {
        plan.entrants.push_back(Entrant::OfAccount(servers.Shared(), servers.AddVeteran(device)));
    }
    // Taken from the first entrant and used for all four, which works as long as every new veteran
    // starts with the same number of matches.
    const Standing before = servers.AccountOf(plan.entrants[0].userId).standing;
    BattleRoom& room = servers.Running().Battle().StartMatch(plan);
    std::vector<Peer*> peers;
    for (const Entrant& entrant : plan.entrants) peers.push_back(&EnterBattle(entrant.userId, room.Name()));

    while (room.CurrentPhase() != BattleRoom::Phase::Finished) {
        Peer& peer = *chance.Pick(peers);
        const Player& player = room.PlayerOf(peer.userId);
        const char* quit = chance.Chance(0.5) ? "Cmd_AdmitDefeat" : "Cmd_LeaveBattle";
        // Roughly one step in 200 quits, by one of two commands, so most of the match is played
        // with people still in it. Picks from an empty list are avoided by sending an empty or a
        // fixed id.
        Ask(peer, chance.Chance(0.005) ? quit : chance.Pick(kCommands),
            {{"heroConfId", chance.Pick(player.heroPool)},
             {"confirmed", chance.Chance(0.5)},
             {"id", chance.Between(-1, 9)},
             {"cardId", player.offers.empty() ? "" : chance.Pick(player.offers).id},
             {"equipmentId", player.equipmentPool.empty() ? "e1" : chance.Pick(player.equipmentPool)},
             {"lockIt", chance.Chance(0.5)}});
        ASSERT_GE(player.money, 0);
        // A match takes a great many steps, and the pushes would pile up if nobody read them.
        peer.events.clear();
        now += 700ms;
    }
    for (const Peer* peer : peers) {
        const Standing after = servers.AccountOf(peer->userId).standing;
        // One more result for each, whether they stayed or quit. Two would mean that quitting and
        // the end of the match had both been counted.
        EXPECT_EQ(after.won + after.lost, before.won + before.lost + 1);
    }
}

}  // namespace
}  // namespace Yoln::Servers
