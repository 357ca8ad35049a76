/*
 * Takes a newcomer through the scripted first match and checks that the room moves when the script
 * tells it to. SetUp hosts the room and brings the pupil in. After that Script sends the steps,
 * while Refresh and Buy play the shop between them. Fights, turns and offers are then read
 * straight from the room.
 */
#include "servers/battle/TutorialRoom.h"

#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

using Phase = BattleRoom::Phase;

class TutorialRoomTest : public ServersTest {
protected:
    void SetUp() override {
        BattleServer& battles = servers.Running().Battle();
        World& world = servers.Shared();
        // The server takes over the room, and this pointer merely looks at it. The room has to be
        // hosted before the pupil can enter it by name.
        room = &battles.Host(
            std::make_unique<TutorialRoom>(world, battles.NewRoomName(), Entrant::OfAccount(world, userId)));
        peer = &EnterBattle(userId, room->Name());
        Ask(*peer, "Cmd_CreateUser");
    }

    Player& Pupil() { return room->PlayerOf(userId); }
    void Script(const char* step) { Ask(*peer, "Cmd_GuideCmd", {{"cmd", step}}); }
    // The id is looked up at the moment of buying, because a refresh replaces the offers.
    void Buy(std::size_t slot) { Ask(*peer, "Cmd_BuyCard", {{"cardId", Pupil().offers.at(slot).id}}); }

    /// The qualities of the new offers.
    std::vector<int> Refresh() {
        Ask(*peer, "Cmd_RefreshCardPool");
        std::vector<int> qualities;
        for (const Offer& offer : Pupil().offers) qualities.push_back(offer.card->quality);
        return qualities;
    }

    const std::string userId = servers.AddNewcomer("pupil");
    BattleRoom* room = nullptr;
    Peer* peer = nullptr;
};

TEST_F(TutorialRoomTest, WaitsForTheScriptAndRigsTheOffers) {
    using testing::ElementsAre;
    Run(2min);
    ASSERT_EQ(room->CurrentPhase(), Phase::Buying);
    // The pupil is in the room, yet the server doesn't report it as a match to return to.
    EXPECT_EQ(servers.Running().Battle().RoomOf(userId), nullptr);
    EXPECT_THAT(Refresh(), ElementsAre(1, 1, 1));
    Script("refreshPurpleCard");
    EXPECT_THAT(Refresh(), ElementsAre(1, 1, 2));

    Script("startATurn");
    RunUntil([&] { return room->CurrentPhase() == Phase::Fighting; });
    // Sent while the first fight is still on. If the room kept it for later, turn 2 would start by
    // itself during the two minutes.
    Script("startATurn");
    Run(2min);
    ASSERT_EQ(room->Turn(), 2) << "a repeat must not start the next fight";

    // The first request changes nothing yet. The second puts a card of quality 3 in the middle
    // slot, and it must stay on offer through every refresh until it is bought.
    Script("refreshGoldCard");
    EXPECT_THAT(Refresh(), ElementsAre(1, 1, 1));
    Script("refreshGoldCard");
    for (int spree = 0; spree < 20; ++spree) {
        ASSERT_THAT(Refresh(), ElementsAre(1, 3, 1));
        Buy(0);
    }
    Script("startATurn");
    // The turn has already been started, and the rigged card can still be bought.
    Buy(1);
    EXPECT_NE(Pupil().FindCard("c43"), nullptr);

    RunUntil([&] { return room->Turn() == 3; });
    // By turn 3 the step no longer starts a fight, so the room stays in its buying phase.
    Script("startATurn");
    Run(2min);
    EXPECT_EQ(room->Turn(), 3);
    EXPECT_EQ(room->CurrentPhase(), Phase::Buying);
}

// The tips congratulate the player after each fight, so the fewest cards that the script allows must do.
TEST_F(TutorialRoomTest, OnePurpleCardWinsWhateverTheLuck) {
    Script("refreshPurpleCard");
    Refresh();
    // Slot 2 holds the card of quality 2 that the script has just put there.
    Buy(2);
    ASSERT_EQ(Pupil().fighter.level, 2);
    const Fighter& opponent = room->Players().back().fighter;
    // Both fighters stay the same and the seed alone changes, so a loss would be down to luck.
    // Winner 0 is the pupil, who is passed first.
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const Duel duel = Fight(tables, Pupil().fighter, opponent, seed);
        ASSERT_EQ(duel.winner, 0) << "seed " << seed;
        ASSERT_GE(duel.Seconds(), 10) << "too short to read the frames shown during the fight";
    }
}

}  // namespace
}  // namespace Yoln::Servers
