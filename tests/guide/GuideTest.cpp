#include "guide/GuideMgr.h"
#include "guide/panels/GuideFrameBreathComponent.h"
#include "guide/panels/GuideTipArrowComponent.h"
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
