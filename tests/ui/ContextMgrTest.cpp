/*
 * Drives the stack of screens through ContextMgr and checks which operations reach each view,
 * where the dim sits and what touches do. The stack tests cache spies, push contexts on top of
 * them and compare the one log that all spies write to. The swipe tests leave the stack out: they
 * enter a view directly and inject raw touches, which take effect only as frames are stepped. The
 * last test restarts the engine at several window sizes and checks how the root of the views is
 * scaled.
 */
#include "core/R.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "support/game/GameTest.h"
#include "ui/root/ModelFit.h"
#include "ui/root/UiDefines.h"
#include "ui/screens/BaseView.h"
#include "ui/screens/ContextMgr.h"
#include "ui/screens/ViewMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Lt;

constexpr UiType kPage = UiType::UIConfirmView;
constexpr UiType kOther = UiType::UIBulletinView;

// One log for all spies, so that the order of operations across different screens can be checked
// as well.
RunLocal<std::vector<std::string>> calls;

/// Records what the stack does to it, and runs `hook` inside each operation.
struct SpyView final : HidingView {
    // Logs before the hook runs, so whatever the hook sets off appears after the operation that
    // caused it.
    void Note(const std::string& operation) {
        calls->push_back(label + ' ' + operation);
        // Runs a copy, which stays alive even if the hook is replaced or this view is destroyed
        // during the call.
        if (const auto current = hook) current(operation);
    }
    // The base class handles the operation first, so a hook sees a view that has already gone
    // through it.
    void Enter(const ContextPtr& context) override { HidingView::Enter(context), Note("enter"); }
    void Exit(const ContextPtr& context) override { HidingView::Exit(context), Note("exit"); }
    void Pause(const ContextPtr& context) override { HidingView::Pause(context), Note("pause"); }
    void Resume(const ContextPtr& context) override { HidingView::Resume(context), Note("resume"); }
    // Unlike the other operations, this one does not reach the base class.
    void Close(const ContextPtr&) override { Note("close"); }

    std::string label;
    std::function<void(const std::string&)> hook;
};

// Counts the back swipes instead of leaving the screen, so one view can take several in a row.
struct SwipedView final : BaseView {
    void OnSlideFromScreenLeft() override { ++swipes; }
    int swipes = 0;
};

class ContextMgrTest : public GameTest {
protected:
    static ContextMgr& Screens() { return ContextMgr::Instance(); }
    static void Push(UiType type) { Screens().Open<BaseContext>(type); }
    // Empties the log as it returns it, so the next check sees only later operations. Tests that
    // read calls directly leave the entries in place.
    static std::vector<std::string> Taken() { return std::exchange(*calls, {}); }
    static Node& Dim() { return UiDefines::Instance().ViewsRoot().Child("ViewBg"); }

    // Injects the whole gesture before the first frame is stepped, at a fixed height; only the
    // horizontal positions matter to the tests.
    void Swipe(float fromX, float toX) {
        Input::InjectTouch({0, TouchPhase::Began, {fromX, 500}});
        Input::InjectTouch({0, TouchPhase::Moved, {toX, 500}});
        Input::InjectTouch({0, TouchPhase::Ended, {toX, 500}});
        Steps(4);
    }

    /// A screen that goes back on a swipe from the left edge, entered.
    static SwipedView& EnterSwipedView() {
        // Must come before Build, which finds the component by its type name in the JSON.
        RegisterComponents<SwipedView>();
        auto& view = Build(R"({"name": "view", "anchorMin": 0, "anchorMax": 1,
            "components": [{"type": "SwipedView", "m_slideFromScreenLeft": "OnSlideFromScreenLeft"}]})",
                           UiDefines::Instance().ViewsRoot())
                         .Get<SwipedView>();
        // Entered by hand, so ContextMgr has no record of this view.
        view.Enter(std::make_shared<BaseContext>(UiType::None));
        return view;
    }

    /// Caches the screen with a spy in place of everything that its template holds.
    SpyView& Spy(UiType type, std::string label, BaseView::Mode mode = BaseView::Mode::Queue) {
        Ref<Node> screen;
        ViewMgr::Instance().GetView(type, UiDefines::Instance().ViewsRoot(), [&](Node& loaded) { screen = loaded; });
        // The view is handed over in a callback that may come frames later, so nothing below may
        // run before it has arrived.
        EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(screen); }));
        // The spy is a BaseView itself, so the template's own has to go first or the node would
        // hold two.
        DestroyImmediate(screen->Get<BaseView>());
        for (const auto& child : screen->Children()) DestroyImmediate(child);
        screen->SetActive(false);
        auto& spy = screen->Add<SpyView>();
        spy.label = std::move(label);
        // A Queue screen pauses the one under it; a Single one lies above without doing so.
        spy.viewMode = mode;
        return spy;
    }
};

TEST_F(ContextMgrTest, AStackedScreenPausesTheOneUnderItAndTheDimFollows) {
    const Node& page = Spy(kPage, "page").Owner();
    const Node& popup = Spy(kOther, "popup").Owner();
    Push(kPage);
    Push(kOther);
    EXPECT_THAT(Taken(), ElementsAre("page enter", "page pause", "popup enter"));
    // The dim must lie directly under the top screen: above the page while the popup is open,
    // under the page afterwards.
    EXPECT_EQ(Dim().SiblingIndex(), popup.SiblingIndex() - 1);

    // A tap on the dim is a step back. The popup exits but is not closed, whereas Close below
    // gives both an exit and a close.
    Tap("ViewBg");
    EXPECT_THAT(Taken(), ElementsAre("popup exit", "page resume"));
    EXPECT_EQ(Dim().SiblingIndex(), page.SiblingIndex() - 1);

    Screens().Close(kPage);
    EXPECT_THAT(Taken(), ElementsAre("page exit", "page close"));
    EXPECT_FALSE(Dim().IsActive());
}

TEST_F(ContextMgrTest, AnOverlayNeitherPausesNorIsPopped) {
    Spy(kPage, "page");
    Spy(kOther, "overlay", BaseView::Mode::Single);
    Push(kPage);
    Push(kOther);
    Push(kOther);
    // This screen was never opened, so closing it must take neither of the others away.
    Screens().Close(UiType::UILoginView);
    Screens().Pop();
    // Opening the overlay again enters it a second time but adds no second entry to the single
    // list. Pop passes over it and takes the page.
    EXPECT_THAT(Taken(), ElementsAre("page enter", "overlay enter", "overlay enter", "overlay resume", "page exit"));
    EXPECT_EQ(Screens().SingleList().size(), 1u);
}

TEST_F(ContextMgrTest, AScreenMayCloseItselfWhileEnteringOrExiting) {
    Spy(kPage, "page");
    Spy(kOther, "brief").hook = [](const std::string& operation) {
        // Close from enter leads to exit, whose hook calls Close once more; that nested call must
        // not exit the screen a second time.
        if (operation == "enter" || operation == "exit") Screens().Close(kOther);
    };
    Push(kPage);
    Push(kOther);
    EXPECT_FALSE(Screens().ViewInOpenedList(kOther));
    EXPECT_EQ(std::ranges::count(*calls, "brief exit"), 1);
    EXPECT_EQ(calls->back(), "page resume");
}

TEST_F(ContextMgrTest, AScreenOpenedByAnExitSurvivesClosingEverything) {
    Spy(kPage, "page").hook = [](const std::string& operation) {
        // The push happens inside the page's exit, which is why "next enter" is logged before
        // "page close".
        if (operation == "exit") Push(kOther);
    };
    Spy(kOther, "next");
    Push(kPage);
    Screens().Close();
    EXPECT_THAT(Taken(), ElementsAre("page enter", "page exit", "next enter", "page close"));
    EXPECT_TRUE(Screens().ViewInOpenedList(kOther));
}

TEST_F(ContextMgrTest, AScreenStillLoadingDoesNotOpenAfterCloseAllOrInTheNextScene) {
    // No spy is cached here, so the screen has to load first and the requests below overtake it.
    Push(kPage);
    EXPECT_TRUE(Screens().ViewIsLoading(kPage));
    Screens().Close();
    Wait(1);
    // The load still finishes and fills the cache; only the opening is dropped.
    EXPECT_TRUE(ViewMgr::Instance().InViewsCache(kPage));
    EXPECT_FALSE(ViewMgr::Instance().ViewIsShowing(kPage));

    Push(kOther);
    Screens().Clean();
    Spy(kOther, "only");
    Wait(1);
    EXPECT_FALSE(Screens().ViewInOpenedList(kOther));
    // Only the spy may be left: Clean has removed the cached page, and the load it interrupted has
    // added no second view.
    EXPECT_EQ(Scenes::FindAll<BaseView>(Search::IncludeInactive).size(), 1u);
}

TEST_F(ContextMgrTest, ABlurredScreenWaitsForItsBackground) {
    SpyView& blurred = Spy(kPage, "blurred");
    blurred.UseBlur = true;
    Push(kPage);
    // Entering is put off until the blurred background is ready, so nothing is logged straight
    // after the push.
    EXPECT_THAT(*calls, IsEmpty());
    ASSERT_TRUE(WaitUntil([] { return !calls->empty(); }));
    EXPECT_THAT(Taken(), ElementsAre("blurred enter"));
    EXPECT_TRUE(UiDefines::Instance().BlurIsReady());
}

TEST_F(ContextMgrTest, AScreenInterruptedBeforeItsBlurIsEnteredLaterOrNeverLeft) {
    Spy(kPage, "blurred").UseBlur = true;
    Spy(kOther, "cover");
    Push(kPage);
    Screens().Close(kPage);
    Wait(1);
    // Closed before it was entered, the screen gets no exit either.
    EXPECT_THAT(Taken(), IsEmpty());

    Push(kPage);
    Push(kOther);
    Screens().Pop();
    Wait(1);
    // The cover logs no pause for the blurred screen, which had not been entered yet. Once
    // uncovered, it gets its first enter rather than a resume.
    EXPECT_THAT(Taken(), ElementsAre("cover enter", "cover exit", "blurred enter"));
}

TEST_F(ContextMgrTest, AnEdgeSwipeGoesBackButATapAtTheEdgeDoesNot) {
    SwipedView& view = EnterSwipedView();

    Swipe(20, 120);
    EXPECT_EQ(view.swipes, 1);
    TapAt({20, 500});
    // Starts 100 pixels in, too far from the edge to count, although it travels further than the
    // first swipe.
    Swipe(100, 300);
    view.EnableSlideEvent(false);
    Swipe(20, 120);
    EXPECT_EQ(view.swipes, 1);
}

TEST_F(ContextMgrTest, AnEdgeSwipeMeantForAScreenThatHasJustGoneIsNoBackStep) {
    const SwipedView& view = EnterSwipedView();
    Node& gone = Build(R"({"name": "gone", "anchorMin": 0, "anchorMax": 1, "components": [{"type": "Image"}]})",
                       UiDefines::Instance().ViewsRoot());
    gone.SetActive(false);
    // Marks the node as just gone, so a touch that follows at once is taken as meant for it and is
    // kept from the view beneath.
    Pointer::Withdraw(gone);
    Swipe(20, 120);
    EXPECT_EQ(view.swipes, 0);
}

TEST_F(ContextMgrTest, APressOnAScreenThatGoesOrHasJustGoneActsOnNothingThatItUncovers) {
    Node& page = Spy(kPage, "page").Owner();
    Node& popup = Spy(kOther, "popup").Owner();
    // Stretched over the whole root, so a tap in the middle counts as meant for the popup after it
    // has gone.
    popup.SetAnchors(Vec2(0), Vec2(1));
    Node& button = Node::Create("Button", page);
    button.SetAnchors(Vec2(0), Vec2(1));
    button.Add<Image>();
    int clicks = 0;
    ButtonObject::Get(button).SetOnClick([&] { ++clicks; });
    Push(kPage);
    Push(kOther);
    Wait(1);
    Taken();
    const Vec2 middle = Vec2(Host::ScreenSize()) / 2.0f;

    // On the dim behind the popup, whose click would take the page away too once the popup has timed out.
    Input::InjectTouch({0, TouchPhase::Began, middle});
    // The press has to be handled while the popup is still open; the lift follows only after it
    // has closed.
    Step();
    Screens().Close(kOther);
    Step();
    Input::InjectTouch({0, TouchPhase::Ended, middle});
    Step();
    // A click on the dim would have added "page exit" here.
    EXPECT_THAT(Taken(), ElementsAre("popup exit", "popup close", "page resume"));

    TapAt(middle);
    EXPECT_EQ(clicks, 0) << "a tap that was on its way to the popup";
    // Once this time has passed, the same tap reaches the button that the popup had covered.
    Wait(Pointer::kWithdrawnSeconds);
    TapAt(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ContextMgrTest, AnEdgeSwipeShowsItsIndicatorBesideTheFingerUntilItLifts) {
    const SwipedView& view = EnterSwipedView();
    const Node& circle = view.Owner().Child("[SlideCircle]");
    const Canvas& canvas = UiDefines::Instance().ViewCanvas();
    const float screenHeight = Host::ScreenSize().y;

    // One finger position near each end of the screen, so an indicator stuck at one height or
    // flipped vertically would fail.
    for (const float fingerY : {800.0f, screenHeight - 800}) {
        Input::InjectTouch({0, TouchPhase::Began, {20, fingerY}});
        Input::InjectTouch({0, TouchPhase::Moved, {150, fingerY}});
        Steps(2);
        EXPECT_THAT(circle.LocalScale().x, AllOf(Ge(0.5f), Lt(1.0f))) << "growing sideways from half its width";
        Wait(0.4);
        EXPECT_EQ(circle.LocalScale(), Vec3(1));
        // Touches are given in screen pixels, so the circle's centre is converted before the two
        // are compared.
        const Vec2 centre = canvas.LocalToScreen(circle, Vec2(0));
        EXPECT_NEAR(centre.y, fingerY, 2) << "level with the finger";
        EXPECT_LT(centre.x, 20) << "standing out of the left edge";

        Input::InjectTouch({0, TouchPhase::Ended, {150, fingerY}});
        Steps(2);
        // The indicator is hidden by its scale, not by being deactivated.
        EXPECT_EQ(circle.LocalScale(), Vec3(0));
    }
}

TEST_F(ContextMgrTest, OnlyATallScreenFitsItsLayoutToItsWidth) {
    struct Screen {
        int width, height;
        bool tall;
    };
    // The limit lies between the first two: 2340 / 1080 is about 2.167 and counts as tall, 2320 /
    // 1080 is about 2.148 and does not.
    for (const auto [width, height, tall] :
         {Screen{1080, 2340, true}, Screen{1080, 2320, false}, Screen{1080, 1920, false}, Screen{1280, 800, false}}) {
        // The size is changed while the engine is stopped, so that it starts with the new one.
        StopEngine();
        options.width = width;
        options.height = height;
        StartEngine();
        ModelFit::Instance().Init();
        Step();
        EXPECT_EQ(ModelFit::Instance().FitBaseWidth, tall) << width << " x " << height;
        const Node& root = UiDefines::Instance().ViewsRoot();
        EXPECT_EQ(root.Get<CanvasScaler>().matchWidthOrHeight, tall ? 0 : 1) << width << " x " << height;
        // Only the matched side equals the reference resolution: the width on a tall screen, the
        // height on the others.
        EXPECT_FLOAT_EQ(tall ? root.Size().x : root.Size().y, tall ? R::Resolution.x : R::Resolution.y);
    }
}

}  // namespace
}  // namespace Yoln::Testing
