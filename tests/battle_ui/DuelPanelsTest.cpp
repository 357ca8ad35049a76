/*
 * Books hits by hand in a fight that is otherwise quiet and checks what the panels around the duel
 * then show. BookHit adds each action to the shared ComparisonHelper and steps once, so the texts
 * can be read right after it. A hit is listed under the side that dealt it: a loss of seat 1 is
 * read on the right.
 */
#include "battle/vos/Action.h"
#include "battle_ui/comparison/ComparisonHelper.h"
#include "support/game/MatchTest.h"

namespace Yoln::Testing {
namespace {

/// A fight in which nothing happens but what the test books.
class DuelPanelsTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        JoinBattleScene({{"turn", 2}});
        StartFight(Frames(3000));
    }

    void BookHit(int target, float loss, const std::string& cardId = "") {
        Action hit;
        hit.Type = ActionType::BeHit;
        hit.TargetId = HeroId(target);
        hit.OriHp = loss;
        hit.Times = 1;
        hit.ConfId = cardId;
        // Without a card the hit is listed as 普通攻击; an id that matches no card ends up under 其他.
        if (!cardId.empty()) hit.ConfType = Action::TYPE_CARD;
        ComparisonHelper::Instance().Add(hit);
        Step();
    }
};

TEST_F(DuelPanelsTest, TheComparisonSortsWhatEachSideDealtAndGrowsToSixRows) {
    Tap("ReportTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIComparisonView/Empty"); }));
    BookHit(1, 30);
    BookHit(1, 70, "no such card");
    EXPECT_EQ(TextOf("UIComparisonView/Right"), "其他 x1 70 70% 普通攻击 x1 30 30%");
    EXPECT_EQ(TextOf("UIComparisonView/Left"), "");

    const Ref<Node> panel = Find("UIComparisonView/Panel");
    const float twoRows = panel->Size().y;
    // Eight different cards, yet the height stops at three times that of two rows.
    for (int card = 1; card <= 8; ++card) BookHit(0, 10, fmt::format("c{}", card));
    EXPECT_FLOAT_EQ(panel->Size().y, twoRows * 3);
    Wait(0.6);
    Shot("comparison-full");
}

TEST_F(DuelPanelsTest, ALargerNumberChangesPlacesWithTheFirstOfEqualOnes) {
    Tap("ReportTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIComparisonView/Empty"); }));
    // Of 130 in all, 70 reads 54% and each 30 reads 23%. The 70 swaps with the plain attack in
    // front, which lands behind c1; a stable sort would keep it ahead.
    BookHit(1, 30);
    BookHit(1, 30, "c1");
    BookHit(1, 70, "no such card");
    EXPECT_EQ(TextOf("UIComparisonView/Right"), "其他 x1 70 54% 锐利 x1 30 23% 普通攻击 x1 30 23%");
}

TEST_F(DuelPanelsTest, FollowTheDuelInView) {
    UserAt(2).heroVo->Ad = 120;
    UserAt(2).heroVo->Speed = 1.5f;
    BookHit(3, 45);
    Tap("ReportTab");
    Tap("UIComparisonView/HealTab");

    // The hit on seat 3 was booked while another duel was in view and must still be there. The
    // switch also leaves the healing tab for damage.
    Match().SetCurrentViewBattleIndex(2);
    Dispatch(EventConst::ViewBattleByHomeIndex);
    Step();
    EXPECT_EQ(TextOf("HeroPanels/Right/PropValue"), "120 1.50 0.00 0.00");
    EXPECT_EQ(TextOf("UIComparisonView/Title"), "伤害统计");
    EXPECT_EQ(TextOf("UIComparisonView/Right/Number"), "45");
}

}  // namespace
}  // namespace Yoln::Testing
