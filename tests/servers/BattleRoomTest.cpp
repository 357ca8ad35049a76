/*
 * Plays matches in the battle room, by bots alone or with one person whose client sends commands
 * and awaits pushes. Arrive starts a match and enters it, ReachFirstTurn goes on through hero
 * choice, vote and loading, and PlayTurn takes one turn up to its results; each relies on the
 * phase the one before it reached. Match options must be set before the match starts. Tests check
 * both ends: the records the client gets, whose keys are numbers as text, and the server's Player
 * objects, which they also alter to force an outcome.
 */
#include <set>

#include "servers/tables/Queries.h"
#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

using Phase = BattleRoom::Phase;
using Sfs::Array;
using testing::IsEmpty;

std::vector<Sfs::Object> Objects(const Sfs::Object& record, const char* key) {
    return record.Get<Array>(key).ToVector<Sfs::Object>();
}

class BotMatchTest : public ServersTest, public testing::WithParamInterface<int> {};

TEST_P(BotMatchTest, BotsAlonePlayToTheEnd) {
    // The sizes take turns with the modes: mode 0 plays with 4, mode 1 with 6, mode 2 with 8 and
    // mode 3 with 4 again.
    const int size = 4 + 2 * (GetParam() % 3);
    // Little health keeps the match short enough to end within the 30 minutes allowed below.
    servers.Options().match = {.mode = GetParam(), .startingHp = 8};
    BattleRoom& room = servers.Running().Battle().StartMatch({.roomType = RoomTypeOfSize(tables, size).id});
    RunUntil([&] { return room.CurrentPhase() == Phase::Finished; }, 30min);

    std::set<int> places;
    for (const Player& bot : room.Players()) {
        places.insert(bot.place);
        EXPECT_GT(bot.fighter.level, 1);
        EXPECT_TRUE(bot.place == 1 || bot.hp == 0);
    }
    // As many different places as players, the last equal to their number: nobody shares a place
    // and none is left out.
    EXPECT_EQ(std::ssize(places), size);
    EXPECT_EQ(*places.rbegin(), size);
    // With the match over, the first entry of "extra" is the mode that was played.
    const Object winner = Objects(room.Variables(), "extra").at(0);
    EXPECT_EQ(winner.Get<Object>("data").Get<int>("id"), GetParam());
}

// The range stops before Count, so a mode added ahead of Count is played here without further
// work.
INSTANTIATE_TEST_SUITE_P(EachModeAndSize, BotMatchTest, testing::Range(0, static_cast<int>(ExtraMode::Count)));

/// One person among bots.
class BattleRoomTest : public ServersTest {
protected:
    void Arrive(int size = 4) {
        room = &servers.Running().Battle().StartMatch(
            {.roomType = RoomTypeOfSize(tables, size).id, .entrants = {Entrant::OfAccount(servers.Shared(), userId)}});
        peer = &EnterBattle(userId, room->Name());
        // Key 18 of the person's own record lists the heroes on offer.
        heroPool = Objects(Do("Cmd_CreateUser"), "users").at(0).Get<Array>("18").ToVector<std::string>();
        AwaitPush(*peer, "MatchingUsersSync");
    }

    void ReachFirstTurn(int mode = ExtraMode::Plain, int size = 4) {
        // The mode must be in the options before Arrive, which creates the match; the vote below
        // is cast for it as well.
        servers.Options().match.mode = mode;
        Arrive(size);
        Do("Cmd_SelectHero", {{"heroConfId", heroPool.at(0)}, {"confirmed", true}});
        AwaitStatus(*peer, "Voting");
        Do("Cmd_VoteExtra", {{"id", mode}});
        Do("Cmd_LoadingFinished");
        AwaitStatus(*peer, "Ready");
    }

    /// Plays one turn that the person is sure to win or to lose, and stops as its results are applied.
    void PlayTurn(bool win) {
        AwaitStatus(*peer, "Ready");
        Me().fighter.level = win ? 200 : 1;
        for (const Player& other : room->Players()) {
            // A bot is left to finish its preparations first, so that its level is set on a bot
            // that is ready. Bots that are out of the match will never be ready and must not be
            // waited for.
            if (other.isBot) RunUntil([&] { return other.status == Player::kReady || !other.IsPlaying(); });
            if (other.isBot && !win) room->PlayerOf(other.userId).fighter.level = 200;
        }
        // The person reports ready last, after all levels are in place, because this can start the
        // fight.
        Do("Cmd_UserReady");
        AwaitStatus(*peer, "GoHome");
    }

    Object Do(const std::string& command, const Object& params = {}) { return Ask(*peer, command, params); }
    Object Buy(const Offer& offer) { return Do("Cmd_BuyCard", {{"cardId", offer.id}}); }
    Player& Me() { return room->PlayerOf(userId); }
    // The mode's own data is in the first entry of "extra", so this is of use once the vote is
    // decided.
    Object ModeData() { return Objects(Variables(*peer), "extra").at(0).Get<Object>("data"); }
    // For modes that deal something to each player, the data holds a map from user id to that
    // player's share.
    std::string DealtToMe(const char* key) { return ModeData().Get<Object>(key).Get<std::string>(userId); }

    const std::string userId = servers.AddVeteran("me");
    // Null until Arrive; the tests must call it, or ReachFirstTurn, before using the room or the
    // peer.
    BattleRoom* room = nullptr;
    Peer* peer = nullptr;
    std::vector<std::string> heroPool;
};

TEST_F(BattleRoomTest, StrangersAreKeptOut) {
    Arrive();
    Peer& stranger = LogIn(servers.AddVeteran("other"), servers.BattlePort());
    // The password is the right one, so the refusal rests on not being among the match's players.
    stranger.client.JoinRoom(room->Name(), servers.Shared().roomPassword);
    Await<Sfs::RoomJoinErrorEvent>(stranger);
}

TEST_F(BattleRoomTest, TheHeroOfferIsPricedAndItsLastHeroIsForVips) {
    // The first refresh costs 1 and the second 2, which leaves 4 - 1 - 2 = 1, too few for a third.
    servers.ChangeAccount(userId, [](Account& account) { account.props[ItemId::kHeroRefresh] = 4; });
    Arrive();
    EXPECT_FALSE(Do("Cmd_SelectHero", {{"heroConfId", heroPool.back()}, {"confirmed", true}}).Get<bool>("success"));
    Do("Cmd_UseProp");
    const Object second = Do("Cmd_UseProp");
    EXPECT_EQ(second.Get<int>("times"), 2);
    EXPECT_EQ(Json::parse(second.Get<std::string>("props")).at("I2"), 4 - 1 - 2);
    EXPECT_FALSE(Do("Cmd_UseProp").Get<bool>("success"));

    const auto hovered = second.Get<Array>("heroPool").Get<std::string>(1);
    // The hero is pointed at but not confirmed. When the time for choosing is over, it is taken
    // all the same.
    Do("Cmd_SelectHero", {{"heroConfId", hovered}, {"confirmed", false}});
    AwaitStatus(*peer, "Voting");
    EXPECT_EQ(Me().fighter.heroId, hovered);
    // One such push for each of the four players, the person and the bots alike.
    EXPECT_EQ(TakePushes(*peer, "SelectHeroFinished").size(), 4u);
}

TEST_F(BattleRoomTest, TheWinnerComesWithTheLastVoteAndTheFirstTurnWaitsForLoading) {
    Arrive();
    AwaitStatus(*peer, "Voting");
    // Ten seconds let the bots vote. With the person's vote still due, no entry may be marked as
    // the winner, and that vote must settle it at once.
    Run(10s);
    const auto winners = [&] {
        return std::ranges::count_if(Objects(Variables(*peer), "extra"),
                                     [](const Object& e) { return e.Contains("win"); });
    };
    EXPECT_EQ(winners(), 0);
    Do("Cmd_VoteExtra", {{"id", Objects(Variables(*peer), "extra").at(2).Get<int>("id")}});
    EXPECT_EQ(winners(), 1);

    // However long it takes, the room stays in Loading until the person's client reports that it
    // has finished.
    Run(20s);
    EXPECT_EQ(room->CurrentPhase(), Phase::Loading);
    Do("Cmd_LoadingFinished");
    EXPECT_EQ(Variables(*peer).Get<std::string>("status"), "Ready");
    EXPECT_EQ(Variables(*peer).Get<int>("turn"), 1);
}

TEST_F(BattleRoomTest, TheStoreChargesSellsOnceAndRestocksWhenEmptied) {
    ReachFirstTurn();
    // At 100 a card, 320 pays for three and leaves 20: too little for a fourth card and just
    // enough for one refresh.
    Me().money = 320;
    // This is a copy, because restocking replaces the player's offers while the test still needs
    // the old ids.
    const std::vector<Offer> offers = Me().offers;
    const Object bought = Buy(offers[0]);
    EXPECT_EQ(bought.Get<Object>("user").Get<int>("3"), 220);
    EXPECT_EQ(Objects(bought.Get<Object>("user"), "10").at(0).Get<int>("2"), 1);
    EXPECT_EQ(Me().genreExp.at(offers[0].card->genres.at(0)), 1);

    // A refusal still names the card, so the client can tell which purchase failed.
    const Object repeated = Buy(offers[0]);
    EXPECT_NE(repeated.Get<std::string>("success"), "ok");
    EXPECT_EQ(repeated.Get<std::string>("cardId"), offers[0].id);
    EXPECT_FALSE(Buy(offers[1]).Get<bool>("refreshed"));
    // The third purchase empties the store, which refills it without a refresh being paid for.
    EXPECT_TRUE(Buy(offers[2]).Get<bool>("refreshed"));

    EXPECT_NE(Buy(Me().offers[0]).Get<std::string>("success"), "ok");
    EXPECT_EQ(Do("Cmd_RefreshCardPool").Get<Object>("user").Get<int>("3"), 0);
    EXPECT_NE(Do("Cmd_RefreshCardPool").Get<std::string>("success"), "ok");
}

TEST_F(BattleRoomTest, ALockKeepsTheOffersAndIncomeHasItsParts) {
    ReachFirstTurn();
    Do("Cmd_LockCardPool", {{"lockIt", true}});
    const std::string offerId = Me().offers[0].id;
    Me().money = 950;
    PlayTurn(true);
    AwaitStatus(*peer, "Ready");

    const Object me = Objects(Do("Cmd_UsersSync"), "users").at(0);
    // Interest on 950 is 90, so the parts come to 300 + 90 + 20 = 410, the sum added to the money
    // below.
    EXPECT_EQ(me.Get<Object>("19").ToJson(), R"({"base":300,"interest":90,"wonAward":20,"lostAward":0,"turn":2})");
    EXPECT_EQ(me.Get<int>("3"), 950 + 410);
    // The first offer is still there in turn 2 because the store was locked; without the lock a
    // new turn would bring other cards.
    EXPECT_EQ(Objects(me, "10").at(0).Get<std::string>("0"), offerId);
    // A paid refresh also lifts the lock, which is key 11.
    EXPECT_FALSE(Do("Cmd_RefreshCardPool").Get<Object>("user").Get<bool>("11"));
}

TEST_F(BattleRoomTest, EquipmentIsPickedOnceAfterAtMostOneRefresh) {
    // The choice comes before turn 2, hence after one played turn.
    servers.Options().match.equipmentTurns = {2};
    ReachFirstTurn();
    PlayTurn(true);
    AwaitStatus(*peer, "SelectEquipment");
    EXPECT_EQ(Do("Cmd_UserSync").Get<Object>("user").Get<Object>("4").Get<Array>("27").size(), 3u);

    const auto pool = Do("Cmd_RefreshEquipmentPool").Get<Array>("pool").ToVector<std::string>();
    EXPECT_NE(Do("Cmd_RefreshEquipmentPool").Get<std::string>("success"), "ok");
    // The pick must come from the refreshed pool, and it settles the matter: another item of the
    // same pool is refused, and the room moves on to Ready at once.
    EXPECT_EQ(Do("Cmd_SelectEquipment", {{"equipmentId", pool[1]}}).Get<Object>("vo").Get<std::string>("1"), pool[1]);
    EXPECT_NE(Do("Cmd_SelectEquipment", {{"equipmentId", pool[0]}}).Get<std::string>("success"), "ok");
    EXPECT_EQ(Variables(*peer).Get<std::string>("status"), "Ready");
}

TEST_F(BattleRoomTest, ALossCountsOnlyAfterTheReplayAndGrowsWithTheWinnersStreak) {
    ReachFirstTurn();
    Run(6s);
    for (const Player& other : room->Players()) {
        if (!other.isBot) continue;
        room->PlayerOf(other.userId).fighter.level = 200;
        room->PlayerOf(other.userId).streak = 5;
    }
    Do("Cmd_UserReady");
    AwaitStatus(*peer, "Battle");
    // The time announced for the fight, counted in frames, must exceed the frames sent, so the
    // replay can be shown to its end.
    EXPECT_GT(Variables(*peer).Get<int>("turnDuration") * kFramesPerSecond,
              Variables(*peer).Get<Array>("frames").size());
    // Buying works during the replay, and its reply brings the person's record: health, key 8, is
    // still the full 24 though the fight is already decided.
    EXPECT_EQ(Buy(Me().offers[0]).Get<Object>("user").Get<int>("8"), 24);
    AwaitStatus(*peer, "GoHome");
    // A loss in turn 1 costs 2, and the winner's streak of 5 adds 2: 24 - 4 = 20. The loser's
    // streak turns negative, to -1 after one loss.
    EXPECT_EQ(Me().hp, 24 - (2 + 2));
    EXPECT_EQ(Me().streak, -1);
}

TEST_F(BattleRoomTest, TheOddOneOutFightsAMirrorAndTheDeadHaveNoTarget) {
    ReachFirstTurn();
    // One of four is put out by hand, which leaves three living players and so one without an
    // opponent.
    Player& out = room->PlayerOf(room->Players().back().userId);
    out.hp = 0;
    out.place = 4;
    Do("Cmd_UserReady");

    std::map<std::string, Object> users;
    for (const Object& user : Objects(AwaitPush(*peer, "ReadyBeforeBattle"), "users"))
        users[user.Get<std::string>("0")] = user;
    // Four players and the mirror make five records. The mirror has a user id of its own, or it
    // would overwrite an entry in the map.
    ASSERT_EQ(users.size(), 5u);
    // Taking the dead player out leaves the four that fight. Among these each names the other as
    // target, key 5, and they stand on opposite sides, key 7.
    EXPECT_EQ(users.extract(out.userId).mapped().Get<std::string>("5"), "");
    std::set<std::string> heroIds;
    std::set<int> homes;
    for (const auto& [id, user] : users) {
        const Object& opponent = users.at(user.Get<std::string>("5"));
        EXPECT_EQ(opponent.Get<std::string>("5"), id);
        EXPECT_NE(opponent.Get<bool>("7"), user.Get<bool>("7"));
        heroIds.insert(user.Get<Object>("4").Get<std::string>("0"));
        homes.insert(user.Get<int>("6"));
    }
    EXPECT_EQ(heroIds.size(), 4u);
    EXPECT_EQ(homes.size(), 4u);
}

TEST_F(BattleRoomTest, AWonMatchReachesTheAccountBeforeItsPush) {
    // With 2 health, the first loss puts a player out, which keeps the match short.
    servers.Options().match.startingHp = 2;
    const Account before = servers.AccountOf(userId);
    servers.ChangeAccount(userId, [&](Account& account) {
        const auto counts = [](const TaskRow& row) { return row.week == 0 && row.action == TaskAction::Win; };
        // A daily task that counts wins is put into the first slot with its progress at the start,
        // so each won turn should add one.
        account.daily.slots[0] = {std::ranges::find_if(tables.tasks, counts)->id};
    });
    ReachFirstTurn(ExtraMode::Plain, 8);
    while (Me().IsPlaying()) {
        PlayTurn(true);
        Run(3s);
    }
    const Object me = Objects(AwaitPush(*peer, "YolnFinished"), "users").at(0);
    EXPECT_EQ(me.Get<int>("14"), 1);
    EXPECT_EQ(me.Get<int>("35"), before.standing.crown + 100);

    // The account is read directly after the push, so all that the match earned must have been
    // stored by then.
    const Account after = servers.AccountOf(userId);
    EXPECT_EQ(after.standing.champion, before.standing.champion + 1);
    EXPECT_EQ(after.standing.lightning, 5);
    // The person won every turn, so the task has counted as many wins as there were turns.
    EXPECT_EQ(after.daily.slots[0].progress, room->Turn());
    EXPECT_EQ(Api(userId, "getDetail").at("battle").at("room_id"), "");
}

TEST_F(BattleRoomTest, ASurrenderInAFightHandsTheDuelToTheOpponent) {
    ReachFirstTurn();
    // At level 200 the person would win this fight. Only the surrender can explain that the
    // opponent keeps full health at the end.
    Me().fighter.level = 200;
    Do("Cmd_UserReady");
    AwaitStatus(*peer, "Battle");
    // Taken before the surrender, while the person still has this target.
    const Player& opponent = room->PlayerOf(Me().target);
    ASSERT_TRUE(Do("Cmd_AdmitDefeat").Get<bool>("success"));

    const Object news = AwaitPush(*peer, "SomebodyAdmitDefeat");
    EXPECT_EQ(news.Get<Object>("lost").Get<int>("8"), 0);
    // The first of four to leave gets place 4.
    EXPECT_EQ(news.Get<Object>("lost").Get<int>("14"), 4);
    EXPECT_EQ(news.Get<Object>("winner").Get<std::string>("0"), opponent.userId);
    EXPECT_FALSE(Do("Cmd_AdmitDefeat").Get<bool>("success"));
    AwaitStatus(*peer, "GoHome");
    EXPECT_EQ(opponent.hp, opponent.startingHp);
    // The veteran came with a streak of 2, and giving up records it as broken.
    EXPECT_EQ(servers.AccountOf(userId).standing.brokenStreak, 2);
}

TEST_F(BattleRoomTest, APlayerWhoLostTheConnectionFindsTheMatchAgain) {
    ReachFirstTurn();
    Buy(Me().offers[0]);
    servers.Cut(userId);
    // The match goes on to the fight although the person is away and never reported ready.
    RunUntil([&] { return room->CurrentPhase() == Phase::Fighting; });

    const Json found = Api(userId, "getDetail").at("room");
    EXPECT_EQ(Json::parse(found.at("server").get<std::string>()).at("sPort"), servers.BattlePort());
    // The account server named both the battle server and the room. The new peer replaces the one
    // that was cut, so the later commands go through the new connection.
    peer = &EnterBattle(userId, found.at("id"));
    EXPECT_TRUE(Variables(*peer).Contains("frames"));
    // Key 9 holds the cards: the one bought before the break is still there.
    EXPECT_EQ(Objects(Objects(Do("Cmd_CreateUser"), "users").at(0), "9").size(), 1u);
}

TEST_F(BattleRoomTest, TheGiftCardIsInTheFirstStore) {
    ReachFirstTurn(ExtraMode::GiftCard);
    EXPECT_EQ(Me().offers[1].card->id, DealtToMe("cards"));
    EXPECT_EQ(Me().offers[1].card->quality, CardRow::kPurple);
}

TEST_F(BattleRoomTest, SwornEnemiesCostEachOtherDouble) {
    // With 100 health the person survives the losses it takes to meet the enemy, and the empty
    // list keeps equipment choices from interrupting the turns.
    servers.Options().match = {.startingHp = 100, .equipmentTurns = std::vector<int>{}};
    ReachFirstTurn(ExtraMode::SwornEnemies);
    int hp = 0;
    do {
        hp = Me().hp;
        // Streaks go back to 0 before each turn, so that no winner's streak adds to the damage.
        for (const Player& player : room->Players()) room->PlayerOf(player.userId).streak = 0;
        PlayTurn(false);
    } while (Me().target != DealtToMe("vs"));
    // A loss costs 2, and one more after every third turn. In turn 5 that is 2 + 4 / 3 = 3 in
    // whole numbers, and 6 when doubled.
    EXPECT_EQ(hp - Me().hp, 2 * (2 + (room->Turn() - 1) / 3));
}

TEST_F(BattleRoomTest, TheWerewolfsDuelDoublesItsWinnersInterest) {
    ReachFirstTurn(ExtraMode::Werewolf);
    PlayTurn(true);
    const Player& werewolf = room->PlayerOf(ModeData().Get<std::string>("werewolf"));
    // The winner of this duel is either the werewolf or the player it fought.
    Player& winner = room->PlayerOf(werewolf.status == Player::kWon ? werewolf.userId : werewolf.target);
    // Set between the results and the next turn's income: 500 would bring 50 in interest, and the
    // doubling makes it 100.
    winner.money = 500;
    AwaitStatus(*peer, "Ready");
    EXPECT_EQ(winner.income->Get<int>("interest"), 100);
    // The mark is 1 for a player who beat the werewolf and 0 for the werewolf itself.
    EXPECT_EQ(winner.income->Get<int>("haveWerewolf"), &winner == &werewolf ? 0 : 1);
}

TEST_F(BattleRoomTest, JudgementTakesACardFromTheLoser) {
    ReachFirstTurn(ExtraMode::Judgement);
    const auto cardId = Buy(Me().offers[0]).Get<std::string>("confId");
    PlayTurn(false);
    // The person had bought a single card, so after the loss none is left.
    EXPECT_THAT(Me().fighter.cards, IsEmpty());
    const Object news{{"winner", Me().target}, {"loser", userId}, {"confId", cardId}};
    EXPECT_THAT(TakePushes(*peer, "DiscardCardByExtra3"), testing::Contains(news));
}

TEST_F(BattleRoomTest, ASealedGenreIsNeverOffered) {
    // Thirty refreshes at 20 each cost 600, so this money pays for all of them and each round sees
    // new offers.
    servers.Options().match.startingMoney = 1000;
    ReachFirstTurn(ExtraMode::SealedGenre);
    for (int refresh = 0; refresh < 30; ++refresh) {
        for (const Offer& offer : Me().offers)
            EXPECT_THAT(offer.card->genres, testing::Not(testing::Contains(DealtToMe("disabledGenres"))));
        Do("Cmd_RefreshCardPool");
    }
}

TEST_F(BattleRoomTest, GenreLevelsAndTheRichStoreRaiseTheOdds) {
    // A fixed seed repeats the same draws on every run, so the tolerances below do not make the
    // test fail at random.
    Random random(1);
    const auto& genres = RoomTypeOfSize(tables, 4).genres;
    const auto rareOffers = [&](ExtraMode::Id id, int level) {
        const ExtraMode mode(id, {}, {}, genres, random);
        CardStore store(tables, genres, mode, random);
        Player player;
        player.fighter.genres = {{genres[0], level}, {genres[1], level}};
        std::ptrdiff_t rare = 0;
        for (int draw = 0; draw < 1000; ++draw) {
            rare +=
                std::ranges::count_if(store.Draw(player), [](auto* card) { return card->quality > CardRow::kBlue; });
        }
        // A thousand draws of three cards are 3000, so dividing by 30 gives a percentage: 330 rare
        // cards make 11.
        return static_cast<double>(rare) / 30;
    };
    EXPECT_EQ(rareOffers(ExtraMode::Plain, 1), 0);
    EXPECT_NEAR(rareOffers(ExtraMode::Plain, 3), 11, 2);
    EXPECT_NEAR(rareOffers(ExtraMode::RichStore, 3), 28, 3);
}

TEST_F(BattleRoomTest, ALuckyGenrePaysBack) {
    servers.Options().match.startingMoney = 2000;
    ReachFirstTurn(ExtraMode::LuckyGenre);
    while (std::ranges::count(Me().offers[0].card->genres, DealtToMe("luckyGenres")) == 0) {
        // A refusal for want of money ends the test here; otherwise the loop would look at the
        // same offer forever.
        ASSERT_EQ(Do("Cmd_RefreshCardPool").Get<std::string>("success"), "ok");
    }
    const int money = Me().money;
    Buy(Me().offers[0]);
    // The card costs 100, and its lucky genre returns 50.
    EXPECT_EQ(Me().money, money - 100 + 50);
}

TEST_F(BattleRoomTest, AReversalSavesAPlayerOnce) {
    // A first loss costs 2, so it would put the person out but for the reversal.
    servers.Options().match.startingHp = 2;
    ReachFirstTurn(ExtraMode::Reversal);
    const int money = Me().money;
    PlayTurn(false);
    EXPECT_EQ(Me().hp, 2);
    EXPECT_EQ(Me().money, money + 1000);
    // The one rescue is used up, so the same loss in the next turn ends the match for the person.
    EXPECT_EQ(ModeData().Get<Object>("reverseTimes").Get<int>(userId), 0);
    PlayTurn(false);
    EXPECT_FALSE(Me().IsPlaying());
}

}  // namespace
}  // namespace Yoln::Servers
