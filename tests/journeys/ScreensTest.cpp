#include "support/game/Journey.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

class Screens : public Journey {};

TEST_F(Screens, TheBountyRulesOpenOverABlurredHome) {
    GoHome();
    Tap("UIHomeBattleView/Bounty/Help");
    Step();
    EXPECT_FALSE(IsShown("UIBountyPop")) << "hidden until the blur is drawn";
    // The blur is made from drawn frames.
    for (int frame = 0; frame < 10 && !IsShown("UIBountyPop"); ++frame) Step(true);
    ASSERT_TRUE(UiDefines::Instance().BlurIsReady());
    const Ref<Node> blur = Find("ViewCanvas/Gaussian");
    ASSERT_TRUE(blur && IsShown(*blur));
    EXPECT_EQ(blur->SiblingIndex() + 1, Find("UIBountyPop")->SiblingIndex());
    Wait(0.6);
    Shot("bounty-rules");

    Tap("UIBountyPop/Points");
    Await([] { return !ContextMgr::Instance().ViewInOpenedList(UiType::UIBountyPop); });
    EXPECT_FALSE(Find("ViewCanvas/Gaussian"));
    Tap("UIHomeBattleView/Bounty/Help");
    for (int frame = 0; frame < 10 && !IsShown("UIBountyPop"); ++frame) Step(true);
    EXPECT_TRUE(IsShown("UIBountyPop")) << "the blur is drawn anew for each opening";
}

}  // namespace
}  // namespace Yoln::Testing
