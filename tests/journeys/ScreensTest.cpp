/*
 * Checks how popups and pages behave on top of the home page. One test follows the blurred
 * backdrop that a popup waits for and that goes away with it. The others run at several screen
 * sizes, checking that the main controls lie inside the canvas and which gestures close the
 * settings and the mail.
 */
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
    // A plain step is not enough to bring up the popup; the loop below passes true to have frames
    // drawn, and gives up after ten.
    EXPECT_FALSE(IsShown("UIBountyPop")) << "hidden until the blur is drawn";
    // The blur is made from drawn frames.
    for (int frame = 0; frame < 10 && !IsShown("UIBountyPop"); ++frame) Step(true);
    ASSERT_TRUE(UiDefines::Instance().BlurIsReady());
    const Ref<Node> blur = Find("ViewCanvas/Gaussian");
    ASSERT_TRUE(blur && IsShown(*blur));
    // Siblings are drawn in order, so the blur right before the popup lies behind it and over the
    // rest.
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

class ScreenSizes : public Screens, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The fixture's constructor runs before the test body, so the size is set before GoHome.
    ScreenSizes() {
        options.width = GetParam().x;
        options.height = GetParam().y;
    }

    /// Wholly inside the canvas.
    static void ExpectWhole(std::string_view path) {
        const Node& canvas = UiDefines::Instance().ViewsRoot();
        const Rect rect = Find(path)->RectIn(canvas);
        const Rect whole = canvas.LocalRect();
        // For upright rectangles, two opposite corners inside mean the whole is inside.
        EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << path;
    }
};

TEST_P(ScreenSizes, TheHomeSettingsAndMailFitAndTheMailGoesBackOnASwipeOnly) {
    GoHome();
    for (const char* path : {"HomeUI/Settings", "UIHomeBattleView/Mail", "UIHomeBattleView/Battle"}) ExpectWhole(path);
    Wait(0.6);
    Shot(fmt::format("home_{}x{}", GetParam().x, GetParam().y));

    Tap("HomeUI/Settings");
    AwaitShown("UISettingView/Privacy");
    ExpectWhole("UISettingView/Panel");
    Wait(0.6);
    Shot(fmt::format("settings_{}x{}", GetParam().x, GetParam().y));
    TapAt({5, 300});
    Await([] { return !ContextMgr::Instance().ViewInOpenedList(UiType::UISettingView); });

    const auto mailOpen = [] { return ContextMgr::Instance().ViewInOpenedList(UiType::UIMailView); };
    Tap("UIHomeBattleView/Mail");
    AwaitShown("UIMailView");
    SwipeFromLeftEdge();
    Await([&] { return !mailOpen(); });
    Tap("UIHomeBattleView/Mail");
    AwaitShown("UIMailView");
    TapAt({5, GetParam().y * 0.5f});
    // Something that must not happen cannot be awaited, so the page gets half a second in which it
    // could close.
    Wait(0.5);
    EXPECT_TRUE(mailOpen()) << "a tap at the edge is no swipe";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizes,
                         ::testing::Values(glm::ivec2(1080, 2340), glm::ivec2(1080, 1920), glm::ivec2(1280, 800)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Yoln::Testing
