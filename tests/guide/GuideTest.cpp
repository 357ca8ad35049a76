#include "guide/GuideMgr.h"
#include "guide/panels/GuideFrameBreathComponent.h"
#include "guide/panels/GuideTipArrowComponent.h"
#include "net/account/UserInfoVO.h"
#include "net/login/LoginMgr.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using GuideTest = GameTest;

TEST_F(GuideTest, ARoomSetsThePhaseButLeavesTheUpgradeStep) {
    GuideMgr& guide = GuideMgr::Instance();
    guide.IsGuideUpgradeHero = true;
    EXPECT_FALSE(guide.IsFirstShowStatusBarInBattle());

    guide.SyncFromRoomType(1);
    guide.SyncFromRoomType(100);
    EXPECT_TRUE(guide.IsFirstShowStatusBarInBattle());
    EXPECT_FALSE(guide.IsFirstShowStatusBarInBattle());

    guide.SyncFromRoomType(2);
    EXPECT_TRUE(guide.IsFirstBattle && !guide.IsGuide);
    guide.SyncFromRoomType(0);
    EXPECT_TRUE(guide.IsGuideUpgradeHero && !guide.IsFirstBattle);
}

TEST_F(GuideTest, TheSavedProgressAndThePhaseOfThisRunChooseTheStep) {
    struct Case {
        int progress;
        bool guide, firstBattle;
        int progressAfter;
        bool guideAfter, firstBattleAfter, upgradeAfter;
    };
    // Nobody owns the first hero here, so the upgrade step ends the tutorial at once.
    const Case cases[] = {
        {-1, false, false, -1, true, false, true},  // a new player: the tutorial's room is asked for
        {0, true, false, 0, false, true, true},     // back from the scripted battle in this run
        {0, false, true, 3, false, false, false},   // back from the first match in this run
        {0, true, true, 3, false, false, false},    // the first match is the later phase
        {1, true, true, 1, false, true, false},     // the first match's tips, whatever this run did
        {2, true, true, 3, false, false, false},    // the upgrade step
        {5, true, true, 5, false, false, false},    // finished, as with 3
    };
    LoginMgr::Instance().InfoVo = std::make_shared<UserInfoVO>();
    GuideMgr& guide = GuideMgr::Instance();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << each.progress << ", " << each.guide << each.firstBattle);
        LoginMgr::Instance().InfoVo->GuideStatus = each.progress;
        guide.IsGuide = each.guide;
        guide.IsFirstBattle = each.firstBattle;
        guide.IsGuideUpgradeHero = true;
        guide.Teaching(nullptr);
        EXPECT_EQ(LoginMgr::Instance().InfoVo->GuideStatus, each.progressAfter);
        EXPECT_EQ(guide.IsGuide, each.guideAfter);
        EXPECT_EQ(guide.IsFirstBattle, each.firstBattleAfter);
        EXPECT_EQ(guide.IsGuideUpgradeHero, each.upgradeAfter);
    }
}

TEST_F(GuideTest, ThePointerBobsWithoutDrifting) {
    Node& pointer = Node::Create("Pointer");
    auto& arrow = pointer.Add<GuideTipArrowComponent>();
    arrow.m_speed = 7;
    arrow.m_maxDis = 36;
    std::vector<float> heights;
    for (int frame = 0; frame < 2000; ++frame) {
        Step();
        heights.push_back(pointer.AnchoredPosition().y);
    }
    EXPECT_NEAR(std::ranges::min(heights), 0, 1);
    EXPECT_NEAR(std::ranges::max(heights), 39, 3);
}

TEST_F(GuideTest, ALaterBreathReplacesTheEarlierOne) {
    Node& frame = Node::Create("Frame");
    auto& breath = frame.Add<GuideFrameBreathComponent>();
    breath.Breath(true, 2);
    Wait(1);
    breath.Breath(true, 5);
    Wait(4.8);
    EXPECT_TRUE(frame.IsActive());
    Wait(0.4);
    EXPECT_FALSE(frame.IsActive());
}

}  // namespace
}  // namespace Yoln::Testing
