/*
 * Drives the store and the equipment pick through refused, mistyped, late and lost replies, and
 * checks that the player is told and gets back what was taken in advance. The fixture seeds seat 0
 * and joins the battle. Tests then set the canned replies in answers, hold replies back with
 * listening, or have a single one dropped, and move the match on with Set or CutConnection. Two
 * tests leave the screens out and work on PendingReplies directly, with waits of their own. Toasts
 * carry over between checks, so ToldOfFailure clears them each time it looks.
 */
#include "battle/GameConf.h"
#include "battle/PendingReplies.h"
#include "battle_ui/equipment/EquipmentContext.h"
#include "battle_ui/equipment/UIEquipmentView.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Equipment.h"
#include "core/localize/i18n.h"
#include "engine/scene/Template.h"
#include "support/game/MatchTest.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

// The balance of seat 0 at the start; a test that finds it again knows that no price was kept.
constexpr int kMoney = 110;

/// The store and the equipment pick over a scripted room that refuses, or does not answer, their commands.
class PendingRepliesTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Member "3" holds the money and "10" the card pool. The record is in place before the
        // scene is joined.
        players[0] = Player(0, {{"3", kMoney}, {"10", Pool({BlueCard(0), BlueCard(1), BlueCard(2)})}});
        JoinBattleScene({{"turn", 2}});
        // ToldOfFailure reads the toast from this prefab's nodes, so it has to be in the scene
        // before the first check.
        Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    }

    // Gives the id of the nth blue card in the order of the config table, counted from 0. With too
    // few blue cards, at() throws and the test fails there instead of going on with a wrong id.
    static std::string BlueCard(int nth) {
        std::vector<std::string> blue;
        for (const Card* card : ConfigMgr::Instance().GetAll<Card>()) {
            if (card->Quality == Card::QUALITY_BLUE) blue.push_back(card->Id());
        }
        return blue.at(nth);
    }

    // Builds pool entries whose "0" is an id made from the slot and whose "1" is the config id:
    // Pool({x, y}) gives offer0 for x and offer1 for y. The ids start again at offer0 in each
    // pool, so a shorter pool reuses the id of a card from the pool before it.
    static Array Pool(const std::vector<std::string>& confIds) {
        Array pool;
        for (std::size_t slot = 0; slot < confIds.size(); ++slot) {
            pool.Add(Object{{"0", fmt::format("offer{}", slot)}, {"1", confIds[slot]}, {"2", 0}});
        }
        return pool;
    }

    void OpenStore() {
        Tap("StoreTab");
        ASSERT_TRUE(WaitUntil([] { return IsShown("UIStoreView/Card1"); }));
    }

    /// Whether the failure toast is up; it is taken away, so that the next one can be told apart.
    static bool ToldOfFailure() {
        // The wording is compared too, so that another toast does not pass for a failure.
        const bool told =
            IsShown("ToptipHurt") && TextOf("ToptipManager").find(i18n::_("request_failed")) != std::string::npos;
        // This runs whether or not the failure was found. A WaitUntil over this method therefore
        // takes down other toasts as well while it polls.
        ToptipManager::HideAll();
        return told;
    }

    // Counts requests sent, answered or not: a purchase whose reply is dropped still counts, a tap
    // that the client ignores does not.
    int Asked(const char* command) const { return servers.RequestCount(command); }

    /// The match's own pick, opened as the phase begins, without time left: the room's step has no end.
    std::shared_ptr<EquipmentContext> OpenPick() {
        constexpr std::size_t kOffered = 3;
        Array offer;
        for (const Equipment* equipment : ConfigMgr::Instance().GetAll<Equipment>()) {
            // Takes the first three records of the table; the rest are passed over.
            if (offer.size() < kOffered) offer.Add(equipment->Id());
        }
        // Member "27" of the second object is the offer. It is set before the status changes, so
        // that the phase starts with its items already there.
        players[0] = Player(0, {}, {{"27", offer}});
        Set({{"status", "SelectEquipment"}});
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(WaitUntil([] { return IsShown("UIEquipmentView/Item"); }));
        return std::dynamic_pointer_cast<EquipmentContext>(Find("UIEquipmentView")->Get<UIEquipmentView>().Context);
    }
};

struct SpoiledReply {
    const char* name;
    std::optional<Sfs::Object> answer;  ///< none for a refusal

    // GoogleTest finds this by its name and prints the case's name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const SpoiledReply& spoiled, std::ostream* out) { *out << spoiled.name; }
};

/// The store's and the pick's commands are all refused, or all answered with members of the wrong types.
class SpoiledReplyTest : public PendingRepliesTest, public testing::WithParamInterface<SpoiledReply> {
protected:
    void SetUp() override {
        PendingRepliesTest::SetUp();
        // Without an answer nothing is scripted, and the room's own refusal is what the commands
        // get.
        if (const auto& answer = GetParam().answer) {
            for (const char* command :
                 {"Cmd_BuyCard", "Cmd_RefreshCardPool", "Cmd_SelectEquipment", "Cmd_RefreshEquipmentPool"})
                answers[command] = *answer;
        }
    }
};

// Each command must be tried, fail and leave the screen usable.
TEST_P(SpoiledReplyTest, IsToldAndTakesNothing) {
    OpenStore();
    Tap("UIStoreView/Refresh");
    Wait(0.3);
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_EQ(UserAt(0).Money, kMoney) << "the refused refresh kept its price";

    Tap("UIStoreView/Card1");
    Wait(0.3);
    EXPECT_TRUE(ToldOfFailure());
    // The second tap shows that the failure freed the card: were it still busy, the count below
    // would stay at 1.
    Tap("UIStoreView/Card1");
    Wait(0.3);
    EXPECT_EQ(Asked("Cmd_BuyCard"), 2);
    EXPECT_EQ(Asked("Cmd_RefreshCardPool"), 1);
}

// The purchase is left hanging, the phase change gives it up, and its late reply must then have no
// effect.
TEST_F(PendingRepliesTest, APurchaseWithoutAReplyIsGivenUpWhenThePhaseEnds) {
    OpenStore();
    listening = false;
    Tap("UIStoreView/Card1");
    // The refresh must not go out while the purchase waits. Had it done so, its price would
    // already be missing from the balance below.
    Tap("UIStoreView/Refresh");
    Wait(1);
    EXPECT_FALSE(ToldOfFailure());
    EXPECT_EQ(UserAt(0).Money, kMoney) << "a refresh went out while a purchase was pending";

    Set({{"status", "GoFighting"}});
    EXPECT_TRUE(ToldOfFailure());
    // From here the held replies come in, among them the one to the purchase given up.
    listening = true;
    Wait(0.3);
    Tap("UIStoreView/Card1");
    Wait(0.3);
    EXPECT_EQ(Asked("Cmd_BuyCard"), 2);
    // The late refusal of the purchase given up is not told again: only that of the new one.
    EXPECT_TRUE(ToldOfFailure());
    // A whole second without another toast shows that the two refusals led to one message.
    EXPECT_FALSE(WaitUntil(ToldOfFailure, 1));
}

/// Events come at the end of the frame: a reply of that frame, taken before them, is not given up as well.
TEST_F(PendingRepliesTest, AReplyInTheFrameOfAPhaseChangeOrALostConnectionIsNotGivenUpToo) {
    // Both events that give waits up are tried, each in a round with a new PendingReplies.
    const std::vector<std::function<void()>> events{
        [] { Dispatch(EventConst::UpdateStatus, R::BattleStatus::GoFighting); },
        [] { Dispatch(EventConst::ConnectLost, std::string("idle")); },
    };
    for (const auto& event : events) {
        PendingReplies& replies = Node::Create("Screen").GetOrAdd<PendingReplies>();
        int applied = 0;
        int gaveUp = 0;
        // The callbacks hold the round's counters by reference, so both waits have to end before
        // the round does.
        const auto replied = replies.Await([&](int) { ++applied; }, [&] { ++gaveUp; });
        const auto other = replies.Await([&](int) { ++applied; }, [&] { ++gaveUp; });
        // The event is only queued here. Both replies are taken before Steps delivers it, so it
        // finds nothing left to give up.
        event();
        replied(1);
        other(1);
        Steps(2);
        EXPECT_EQ(applied, 2);
        EXPECT_EQ(gaveUp, 0);
        EXPECT_FALSE(ToldOfFailure());
        EXPECT_FALSE(replies.IsWaiting());
    }
}

// Of three waits the first is answered, so the lost connection gives up the third and then the
// second. Newest first matters when each give-up restores a value saved before its change: undone
// in reverse, the oldest value is what remains.
TEST_F(PendingRepliesTest, OnlyTheWaitsStillOnAreGivenUpEachWithItsOwnGiveUp) {
    PendingReplies& replies = Node::Create("Screen").GetOrAdd<PendingReplies>();
    std::vector<std::string> gaveUp;
    const auto first = replies.Await([](int) {}, [&] { gaveUp.push_back("first"); });
    const auto second =
        replies.Await([](int) { ADD_FAILURE() << "a reply given up was taken"; }, [&] { gaveUp.push_back("second"); });
    // The reply handle is dropped at once, yet the wait stays on and is given up like the others.
    replies.Await([](int) {}, [&] { gaveUp.push_back("third"); });
    first(1);
    Dispatch(EventConst::ConnectLost, std::string("idle"));
    Steps(2);
    // A reply after the give-up must be ignored; its callback would fail the test.
    second(1);
    EXPECT_EQ(gaveUp, (std::vector<std::string>{"third", "second"})) << "the last taken is given back first";
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_FALSE(replies.IsWaiting());
}

// The end of the pick phase gives up what hangs from that phase, but a purchase made in the store
// after this player's own pick has to live through it.
TEST_F(PendingRepliesTest, APurchaseAfterThePickIsNotGivenUpWhenTheRoomEndsThePick) {
    const auto pick = OpenPick();
    // The pick is granted: the reply wears the first item of the offer under the id worn0.
    answers["Cmd_SelectEquipment"] =
        Object{{"success", "ok"}, {"vo", Object{{"0", "worn0"}, {"1", pick->userVo->heroVo->EquipmentsPool.at(0)}}}};
    // The record for after the pick has an empty offer and a pool of two, so the store can open
    // while the phase goes on.
    players[0] = Player(0, {{"3", kMoney}, {"10", Pool({BlueCard(0), BlueCard(1)})}}, {{"27", Array()}});
    Tap("UIEquipmentView/Item");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIStoreView/Card1"); }));
    ASSERT_EQ(Match().Status(), R::BattleStatus::SelectEquipment) << "the others are still picking";

    // The purchase costs 1, from 110 to 109, and leaves one card in the pool.
    answers["Cmd_BuyCard"] = Object{{"success", "ok"},
                                    {"cardId", "offer0"},
                                    {"user", Player(0, {{"3", kMoney - 1}, {"10", Pool({BlueCard(1)})}})},
                                    {"refreshed", true}};
    listening = false;
    Tap("UIStoreView/Card1");
    Steps(2);
    players[0] = Player(0, {{"3", kMoney - 1}, {"10", Pool({BlueCard(1)})}});
    // The phase ends while the purchase reply is still held back.
    Set({{"status", "Ready"}});
    EXPECT_FALSE(ToldOfFailure());
    listening = true;
    // The first slot showed BlueCard(0) before the purchase; BlueCard(1) there means that the pool
    // has moved on.
    EXPECT_TRUE(WaitUntil(
        [] { return TextOf("UIStoreView/Card1/Name") == ConfigMgr::Instance().Get<Card>(BlueCard(1))->Name(); }));
    EXPECT_FALSE(ToldOfFailure());
}

TEST_F(PendingRepliesTest, AReplyThatNeverComesIsGivenUpInTimeThoughThePhaseGoesOn) {
    OpenStore();
    servers.SpoilNext("Cmd_BuyCard", Servers::Fault::Drop);
    Tap("UIStoreView/Card1");
    // Half the patience passes without a toast, and the next wait allows one more full patience,
    // so the give-up must fall between 0.5 and 1.5 times kPatienceSeconds.
    Wait(PendingReplies::kPatienceSeconds / 2);
    EXPECT_FALSE(ToldOfFailure());
    EXPECT_TRUE(WaitUntil(ToldOfFailure, PendingReplies::kPatienceSeconds));
    Tap("UIStoreView/Card1");
    Wait(0.3);
    EXPECT_EQ(Asked("Cmd_BuyCard"), 2);
}

// Two give-ups in one go lead to two purchases on the count but a single Cmd_UserSync.
TEST_F(PendingRepliesTest, PurchasesGivenUpTogetherAskForThePlayersRecordOnce) {
    OpenStore();
    listening = false;
    Tap("UIStoreView/Card1");
    Tap("UIStoreView/Card2");
    Steps(2);
    Set({{"status", "GoFighting"}});
    EXPECT_TRUE(ToldOfFailure());
    listening = true;
    Wait(0.5);
    EXPECT_EQ(Asked("Cmd_BuyCard"), 2);
    EXPECT_EQ(Asked("Cmd_UserSync"), 1);
}

TEST_F(PendingRepliesTest, ACardStaysBusyWhileItsPurchaseWaitsThoughTheStoreIsShownAgain) {
    OpenStore();
    servers.SpoilNext("Cmd_BuyCard", Servers::Fault::Drop);
    Tap("UIStoreView/Card1");
    Steps(2);
    // The other purchase's reply cannot be read, so the store shows the record that the server sends again.
    answers["Cmd_BuyCard"] = Object{{"success", "ok"}, {"user", 7}};
    Tap("UIStoreView/Card2");
    ASSERT_TRUE(WaitUntil(ToldOfFailure));
    // The record has to be fetched again before the taps below, since showing the store anew is
    // what might clear the busy mark.
    ASSERT_TRUE(WaitUntil([this] { return Asked("Cmd_UserSync") == 1; }));
    Wait(0.3);

    Tap("UIStoreView/Card1");
    Tap("UIStoreView/Refresh");
    Wait(0.3);
    // The count of 2 is one purchase for each card; the second tap on Card1 adds none.
    EXPECT_EQ(Asked("Cmd_BuyCard"), 2) << "the purchase still waiting was sent again";
    EXPECT_EQ(Asked("Cmd_RefreshCardPool"), 0) << "the pool was refreshed under a purchase still waiting";
}

TEST_F(PendingRepliesTest, ARefreshWithoutAReplyGivesItsPriceBackWhenTheConnectionIsLost) {
    OpenStore();
    listening = false;
    Tap("UIStoreView/Refresh");
    Steps(2);
    // The price is taken at the tap, ahead of the reply, which is why a lost reply has to return
    // it.
    EXPECT_EQ(UserAt(0).Money, kMoney - GameConf::Current().CARD_REFRESH_MONEY);
    CutConnection();
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_EQ(UserAt(0).Money, kMoney);
}

TEST_F(PendingRepliesTest, APickWithoutAReplyMayBeMadeAgainWhenTheConnectionIsLost) {
    const auto pick = OpenPick();
    listening = false;
    Tap("UIEquipmentView/Item");
    Steps(2);
    // Selected is set at the tap as well, and while it stays set no other pick can be made.
    ASSERT_TRUE(pick->Selected);
    CutConnection();
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_FALSE(pick->Selected);
}

TEST_F(PendingRepliesTest, ARefreshOfThePickWithoutAReplyIsGivenBackWhenTheConnectionIsLost) {
    const auto pick = OpenPick();
    listening = false;
    Tap("UIEquipmentView/Panel/Refresh");
    Steps(2);
    // The count goes from 0 to 1 before the reply and back to 0 on the cut, so the label offers
    // the one refresh again.
    ASSERT_EQ(pick->refreshedCount, 1);
    CutConnection();
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_EQ(pick->refreshedCount, 0);
    EXPECT_EQ(TextOf("UIEquipmentView/Panel/Refresh/Left"), "(1/1)");
}

TEST_F(PendingRepliesTest, AnUnknownCardLeavesItsSlotEmpty) {
    OpenStore();
    // Index 1 of the pool is shown as Card2. Its neighbours must keep their places and not close
    // the gap.
    UserAt(0).CardPool.at(1)->ConfId = "no such card";
    Dispatch(EventConst::RefreshStore);
    Steps(2);
    EXPECT_TRUE(IsShown("UIStoreView/Card1"));
    EXPECT_FALSE(IsShown("UIStoreView/Card2")) << "the slot still shows " << TextOf("UIStoreView/Card2/Name");
    EXPECT_TRUE(IsShown("UIStoreView/Card3"));
}

TEST_P(SpoiledReplyTest, LeavesAPickWithoutTimeLeftToBeMadeAgain) {
    OpenPick();
    Tap("UIEquipmentView/Item");
    Wait(0.3);
    EXPECT_TRUE(ToldOfFailure());
    // A different item is tapped, so the failure must have freed the whole pick and not just the
    // first item.
    Tap("UIEquipmentView/Item[1]");
    Wait(0.3);
    EXPECT_EQ(Asked("Cmd_SelectEquipment"), 2);
    EXPECT_TRUE(Find("UIEquipmentView"));

    // The view stays through both failures and closes when the room leaves the phase.
    Set({{"status", "Ready"}});
    EXPECT_FALSE(Find("UIEquipmentView"));
}

TEST_P(SpoiledReplyTest, LeavesTheRefreshOfThePickToBeMadeAgain) {
    OpenPick();
    Tap("UIEquipmentView/Panel/Refresh");
    Wait(0.3);
    EXPECT_TRUE(ToldOfFailure());
    EXPECT_EQ(TextOf("UIEquipmentView/Panel/Refresh/Left"), "(1/1)");
    Tap("UIEquipmentView/Panel/Refresh");
    Wait(0.3);
    // A second request shows that the failed refresh did not use up the single one allowed.
    EXPECT_EQ(Asked("Cmd_RefreshEquipmentPool"), 2);
    EXPECT_TRUE(IsShown("UIEquipmentView/Item"));
}

// The mistyped reply claims success but has the number 7 where an object or a list belongs. One
// reply carries user, vo and pool, so the same literal serves all four commands.
INSTANTIATE_TEST_SUITE_P(
    Replies, SpoiledReplyTest,
    testing::Values(SpoiledReply{"Refused", std::nullopt},
                    SpoiledReply{"Mistyped", Sfs::Object{{"success", "ok"}, {"user", 7}, {"vo", 7}, {"pool", 7}}}),
    [](const auto& spoiled) { return std::string(spoiled.param.name); });

}  // namespace
}  // namespace Yoln::Testing
