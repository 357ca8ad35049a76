/*
 * Checks the battle rules that need no running match: room configuration, stakes, rewards, crown
 * forecasts, extra modes, the parsing of turn frames and the wording of the log. Most cases call a
 * rule directly with plain numbers or small wire objects and compare the exact result. The room
 * configuration is the exception, as it is shared state: each ParseConf call builds on what the
 * calls before it left.
 */
#include "battle/GameConf.h"
#include "battle/extra/ExtraModes.h"
#include "battle/history/HistoryMatches.h"
#include "battle/rules/BoxUtils.h"
#include "battle/rules/DuelStakes.h"
#include "battle/vos/Frame.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "engine/ui/Text.h"
#include "net/records/UserVo.h"
#include "net/records/Wire.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using Sfs::Array;
using ::testing::ElementsAre;
using RulesTest = GameTest;

TEST_F(RulesTest, ARoomOverridesOnlyWhatItNamesAndAMalformedConfNothing) {
    GameConf::ParseConf({{"fps", 20}, {"genreLevelsExp", Array{3, 6, 12}}});
    // A value of the wrong type refuses the whole conf, so the valid 60 beside it is not taken
    // either and the rate stays at 20. The highest genre level comes from the length of the list,
    // here 3.
    GameConf::ParseConf({{"fps", 60}, {"cardGoldPrice", "dear"}});
    EXPECT_EQ(GameConf::Current().FRAMES_PER_SECOND_BATTLE, 20);
    EXPECT_EQ(GameConf::Current().GENRE_LEVEL_MAX, 3);
    EXPECT_EQ(GameConf::CardPriceByQuality(3), 300);
    EXPECT_EQ(GameConf::CardPriceByQuality(4), 0);
}

TEST_F(RulesTest, ARoomsFrameRateOrPriceOutOfRangeKeepsWhatWasThere) {
    // Unlike a wrong type, a number out of range is passed over alone. 60 is accepted further down
    // and 61 is not, so 60 is the upper bound; 9 is already too low.
    for (const int fps : {0, -5, 9, 61, std::numeric_limits<int>::max()}) {
        GameConf::ParseConf({{"fps", fps}, {"cardGoldPrice", 350}});
        EXPECT_EQ(GameConf::Current().FRAMES_PER_SECOND_BATTLE, 30) << fps;
    }
    EXPECT_EQ(GameConf::CardPriceByQuality(3), 350) << "the sane numbers beside are taken";
    GameConf::ParseConf(
        {{"fps", 60}, {"cardGoldPrice", -1}, {"genreLevelsExp", Array{std::numeric_limits<int>::max()}}});
    EXPECT_EQ(GameConf::Current().FRAMES_PER_SECOND_BATTLE, 60);
    EXPECT_EQ(GameConf::CardPriceByQuality(3), 350);
    // An experience level that is too large is cut down to the largest count, not refused as a
    // price or a frame rate would be.
    EXPECT_THAT(GameConf::Current().GENRE_EXP_LEVELS, ElementsAre(Wire::kLargestCount));
}

TEST_F(RulesTest, StakesGrowWithTheTurnAndTheOpponentsStreak) {
    EXPECT_EQ(DuelStakes::OfLoss(3, 4), 2);
    EXPECT_EQ(DuelStakes::OfLoss(7, 6), 6);
    // The stake is limited: a streak of 30 costs 7, no more than a draw against a streak of 8.
    EXPECT_EQ(DuelStakes::OfLoss(1, 30), 7);
    EXPECT_EQ(DuelStakes::OfDraw(1, 3), 2);
    EXPECT_EQ(DuelStakes::OfDraw(1, 4), 3);
    EXPECT_EQ(DuelStakes::OfDraw(1, 8), 7);
}

TEST_F(RulesTest, RewardsGoByRoomAndPlaceEvenForAPlaceOutsideTheRoom) {
    const auto reward = [](int size, int place) {
        using namespace BoxUtils;
        // The columns are lightning, experience, cash, rank experience and whether the box is a
        // winning one. The last is turned into an int because the vector's element type is deduced
        // and needs all five to agree.
        return std::vector{GetOrderExLighting(size, place), GetOrderExp(size, place), GetOrderCash(size, place),
                           GetOrderDuanWeiEXP(size, place), int{IsWinBoxFromOrder(size, place)}};
    };
    EXPECT_THAT(reward(8, 2), ElementsAre(4, 15, 80, 80, 1));
    EXPECT_THAT(reward(8, 5), ElementsAre(2, 5, 25, -40, 0));
    // Place 0 earns no experience or cash and loses 100 rank points, yet counts as a winning box.
    // A room of 5 has no rewards, so even first place gets zeros.
    EXPECT_THAT(reward(8, 0), ElementsAre(2, 0, 0, -100, 1));
    EXPECT_THAT(reward(6, 7), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(reward(5, 1), ElementsAre(0, 0, 0, 0, 0));
    for (const auto& [streak, lightning] : {std::pair{1, 0}, {2, 1}, {4, 2}, {9, 3}, {10, 4}, {20, 5}}) {
        EXPECT_EQ(BoxUtils::GetWinningStreakExLighting(8, streak), lightning);
    }
}

TEST_F(RulesTest, TheCrownForecastNeverTakesAPlayerBelowZero) {
    const auto forecast = [](int hp, int order, bool inTeam, int crowns) {
        UserVo player;
        player.Hp = hp;
        player.Order = order;
        player.InTeam = inTeam;
        player.CurrentCrown = crowns;
        BoxUtils::ForeCastDuanweiCrown(player, 6);
        return std::pair(player.Crown, player.CurrentCrown);
    };
    // Crown holds the change and CurrentCrown is raised to cover it: 30 crowns with a loss of 60
    // become 60, so that their sum is 0. In a team the count is raised to 40 only, while the
    // change still reads -60.
    EXPECT_EQ(forecast(1, 6, true, 30), std::pair(-60, 40));
    EXPECT_EQ(forecast(1, 6, false, 30), std::pair(-60, 60));
    // A count of -1 is left as it is and not raised to cover the loss.
    EXPECT_EQ(forecast(1, 6, false, -1), std::pair(-60, -1));
    EXPECT_EQ(forecast(1, 1, false, 30), std::pair(80, 30));
    // No forecast is made for a player without hit points or without a place; both numbers stay as
    // they were.
    EXPECT_EQ(forecast(0, 6, false, 30), std::pair(0, 30));
    EXPECT_EQ(forecast(1, 0, false, 30), std::pair(0, 30));
}

TEST_F(RulesTest, EnmityHoldsOneWayAndAModeWithoutItsDataActsOnNobody) {
    const Extra1 feuds(1, {{"vs", Sfs::Object{{"a", "b"}}}});
    EXPECT_TRUE(feuds.AreEnemies("a", "b"));
    EXPECT_FALSE(feuds.AreEnemies("b", "a"));
    EXPECT_FALSE(feuds.AreEnemies("b", ""));
    EXPECT_FALSE(Extra2(2, {}).IsWerewolf(""));
    Extra8 reversals(8, {});
    // The mode was made without data, so there is no entry to change and the count still reads 0.
    reversals.setReverseTimes("a", 1);
    EXPECT_EQ(reversals.QueryReverseTimes("a"), 0);
    EXPECT_EQ(ExtraBase::Make({{"id", 6}}), nullptr);
}

TEST_F(RulesTest, AMalformedActionOrFrameIsDroppedAlone) {
    // This action is kept although field "3" holds a word. The one listed before it in the frame
    // lacks field "29" and is dropped, without taking the frame along.
    const Sfs::Object sound{{"0", 2}, {"29", -1}, {"3", "unused"}};
    const Array frames{Sfs::Object{{"0", 1}}, "junk",
                       Sfs::Object{{"0", 3}, {"1", Array{Sfs::Object{{"0", 2}}, sound}}}};
    const std::vector<Frame> parsed = TurnFrames::Parse({{"frames", frames}});
    ASSERT_EQ(parsed.size(), 2u);
    ASSERT_EQ(parsed[1].Actions.size(), 1u);
    EXPECT_EQ(parsed[1].Actions[0]->Times, 1);
    EXPECT_EQ(parsed[1].Actions[0]->Speed, -1);
    EXPECT_TRUE(TurnFrames::Parse({}).empty());
}

TEST_F(RulesTest, TheLogTellsEachKindOfAction) {
    HeroVo from, target;
    from.ConfigId = "h1";
    target.ConfigId = "h2";
    const std::string trigger = "触发" + ConfigMgr::Instance().Get<Card>("c16")->Name();
    const std::pair<Sfs::Object, std::string> cases[] = {
        {{{"0", 2}}, "[赵云]攻击[张飞],造成42点物理伤害（30->0）"},
        {{{"0", 2}, {"1", true}, {"2", true}, {"13", true}}, "[张飞]闪避了来自[赵云]魔法伤害"},
        {{{"0", 2}, {"1", true}, {"29", 0}, {"16", "c16"}},
         "[赵云]" + trigger + "，攻击[张飞],触发暴击造成42点物理伤害（30->0）"},
        {{{"0", 2}, {"18", true}, {"14", true}}, "[赵云]反击[张飞],造成42点真实伤害（30->0）"},
        {{{"0", 2}, {"15", true}}, "[张飞]受到42点中毒伤害（30->0）"},
        {{{"0", 7}, {"10", 42.5f}}, "[赵云]回血12.5点"},
        {{{"0", 9}, {"17", -15.0f}}, "[赵云][张飞]攻击力降低15点"},
        {{{"0", 10}, {"11", 50.0f}, {"12", 20.0f}}, "[赵云]张飞降低-30点魔法"},
        {{{"0", 0}, {"29", 0}, {"16", "c16"}}, trigger},
        {{{"0", 13}, {"21", "no such buff"}}, ""},
        {{{"0", 16}}, ""},
    };
    Text& shown = Node::Create("Line").Add<Text>();
    for (const auto& [members, expected] : cases) {
        // Each case starts from 30 hit points falling to -12, and its own members are put over
        // these. The damage is therefore the full 42, while the log shows the remainder as 0.
        Sfs::Object wire{{"29", -1}, {"9", 30.0f}, {"10", -12.0f}};
        for (const auto& [key, value] : members) wire.Put(key, value);
        shown.SetText(HistoryItem::ParseHistory(Action().ParseFromSfsObject(wire), from, &target));
        // The visible text is compared, so markup in the line does not count.
        EXPECT_EQ(shown.VisibleText(), expected);
    }
}

}  // namespace
}  // namespace Yoln::Testing
