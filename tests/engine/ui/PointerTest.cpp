/*
 * Plays touches on a canvas and checks who receives them. The first tests ask Pointer::HitTest
 * alone what lies under a point; later ones press, move and lift a finger, through Tap, Drag or
 * Feel, while a Recorder writes down the events its node hears. Feel steps once after each phase,
 * so that every phase is handled in a frame of its own. HitAt and Feel take offsets from the
 * middle of the screen, and the expected strings fix the order of events as well as their number.
 */
#include "CanvasFixture.h"
#include "engine/host/Input.h"
#include "engine/ui/Pointer.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Recorder final : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override {
        heard += "up ";
        // The node takes this recorder with it, so no member may be used after the call.
        if (destroysOnRelease) DestroyImmediate(Owner());
    }
    void OnPointerClick(const PointerEvent&) override {
        // Up comes before click, so a handler that destroyed its node on release must not be
        // called again.
        EXPECT_FALSE(destroysOnRelease);
        heard += "click ";
        if (clicked) clicked();
    }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
    bool destroysOnRelease = false;
    std::function<void()> clicked;
};

class PointerTest : public CanvasFixture {
protected:
    /// From the middle of the screen.
    static std::string HitAt(Vec2 offset = Vec2(0)) {
        const Ref<Node> hit = Pointer::HitTest(kSide / 2.0f + offset);
        return hit ? hit->name : "";
    }

    void Feel(TouchPhase phase, Vec2 offset) {
        Input::InjectTouch({0, phase, kSide / 2.0f + offset});
        Step();
    }
};

TEST_F(PointerTest, TheFrontMostTargetIsHitUnlessSomethingTakesItOut) {
    Box("Back", Vec2(400));
    Node& holder = Node::Create("Holder", canvas->Owner());
    holder.SetSize(Vec2(40));
    Node& front = Box("Front", {200, 20}, holder, Color::Clear());
    // 80 is outside the 40 wide holder and Front is fully transparent, yet neither keeps Front
    // from being hit.
    EXPECT_EQ(HitAt({80, 0}), "Front");
    front.SetLocalEuler({0, 0, 90});
    EXPECT_EQ(HitAt({80, 0}), "Back");
    EXPECT_EQ(HitAt({0, 80}), "Front");
    // The mask limits hits to the holder, which reaches 20 from the middle, so 80 no longer
    // counts.
    holder.Add<RectMask>();
    EXPECT_EQ(HitAt({0, 80}), "Back");
    EXPECT_EQ(HitAt(), "Front");

    holder.SetLocalScale(0);
    EXPECT_EQ(HitAt(), "Back");
    holder.SetLocalScale(1);
    holder.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(), "Back");
    canvas->raycasts = false;
    EXPECT_EQ(HitAt(), "");
}

TEST_F(PointerTest, CanvasesAreHitInTheOrderInWhichTheyAreDrawn) {
    Box("First", Vec2(100));
    auto& second = Node::Create("Canvas").Add<Canvas>();
    Box("Second", Vec2(100), second.Owner());
    second.worldCamera = camera;
    second.sortingOrder = -1;
    EXPECT_EQ(HitAt(), "First");

    // An overlay camera counts only once it is on a base camera's stack. From then on it comes in
    // front, although its canvas still has the sorting order -1.
    second.worldCamera = Node::Create("Overlay").Add<Camera>();
    second.worldCamera->renderType = Camera::RenderType::Overlay;
    EXPECT_EQ(HitAt(), "First");
    camera->stack.push_back(second.worldCamera);
    EXPECT_EQ(HitAt(), "Second");
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughItsCamera) {
    canvas->renderMode = Canvas::RenderMode::World;
    camera->fieldOfView = 90;
    canvas->Owner().SetLocalPosition({0, 0, 10});
    Box("Sign", Vec2(2)).SetAnchoredPosition({5, 0});
    // At distance 10 a 90 degree view reaches 10 units up, or 200 pixels, so a unit is 20 pixels.
    // The sign is centred at 5 * 20 = 100 and reaches 20 up: 15 hits, 25 misses.
    EXPECT_EQ(HitAt({100, 15}), "Sign");
    EXPECT_EQ(HitAt({100, 25}), "");
}

TEST_F(PointerTest, TheNearestEnabledHandlerGetsThePress) {
    auto& outer = Box("Outer", Vec2(200)).Add<Recorder>();
    auto& inner = Box("Inner", Vec2(100), outer.Owner()).Add<Recorder>();
    Box("Icon", Vec2(50), inner.Owner());
    // Icon handles nothing, so the press climbs to Inner and stops there, while enter and exit go
    // to Outer as well.
    Tap("Outer/Icon");
    EXPECT_EQ(inner.heard, "enter down up click exit ");
    EXPECT_EQ(std::exchange(outer.heard, ""), "enter exit ");
    inner.SetEnabled(false);
    Tap("Outer/Icon");
    EXPECT_EQ(outer.heard, "enter down up click exit ");
}

TEST_F(PointerTest, APressThatIsCutShortIsNoClick) {
    auto& button = Box("Button", Vec2(100)).Add<Recorder>();
    Drag("Button", {150, 0});
    EXPECT_EQ(std::exchange(button.heard, ""), "enter down exit up ");

    Feel(TouchPhase::Began, {0, 0});
    // Switching off in mid-press still brings the button its up and exit, so it is not left held,
    // but the lift makes no click.
    Pointer::SetEnabled(false);
    Feel(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(button.heard, "enter down up exit ");

    Pointer::SetEnabled(true);
    button.destroysOnRelease = true;
    Tap("Button");
    EXPECT_FALSE(Find("Button"));
}

TEST_F(PointerTest, AButtonThatShrinksFromUnderTheFingerIsStillClicked) {
    Node& button = Box("Button", Vec2(100));
    button.SetLocalScale(2);
    button.Add<PressScale>();
    const auto& recorder = button.Add<Recorder>();
    Feel(TouchPhase::Began, {98, 0});
    Wait(0.2);
    // The edge has shrunk in past the finger, so a fresh hit test misses; the click has to rest on
    // where the press began.
    EXPECT_EQ(HitAt({98, 0}), "");
    Feel(TouchPhase::Ended, {99, 0});
    Wait(0.3);
    EXPECT_THAT(recorder.heard, HasSubstr("click"));
    EXPECT_EQ(button.LocalScale(), Vec3(2));
}

TEST_F(PointerTest, APressMeantForWhatHasGoneActsOnNothingUntilItIsLifted) {
    auto& beneath = Box("Beneath", Vec2(kSide)).Add<Recorder>();
    Node& gone = Box("Gone", Vec2(kSide / 2));
    auto& goneButton = gone.Add<Recorder>();
    const auto withdraw = [&] {
        gone.SetActive(false);
        Pointer::Withdraw(gone);
    };

    Feel(TouchPhase::Began, Vec2(0));
    // Withdrawing a node under a held finger swallows that touch until it is lifted, even after
    // kWithdrawnSeconds have passed.
    withdraw();
    Feel(TouchPhase::Moved, {60, 0});
    EXPECT_TRUE(Pointer::IsSwallowed(0));
    Wait(Pointer::kWithdrawnSeconds);
    Feel(TouchPhase::Ended, {60, 0});
    EXPECT_EQ(std::exchange(beneath.heard, ""), "") << "held while it went, then slid off it";

    struct Case {
        const char* what;
        double after;
        Vec2 offset;
        const char* heard;
    };
    // Gone reaches kSide / 4 = 100 from the middle, so a press at 110 is beside it and goes to
    // Beneath at once. Where it lay, a touch begun too soon stays swallowed to its end, though the
    // time runs out while it is held.
    for (const Case& press : {Case{"just after, and held beyond", 0, Vec2(0), ""},
                              Case{"just after, beside it", 0, {kSide / 4 + 10, 0}, "enter down up click exit "},
                              Case{"later", Pointer::kWithdrawnSeconds, Vec2(0), "enter down up click exit "}}) {
        gone.SetActive(true);
        Step();
        withdraw();
        Wait(press.after);
        Feel(TouchPhase::Began, press.offset);
        Wait(Pointer::kWithdrawnSeconds);
        Feel(TouchPhase::Ended, press.offset);
        EXPECT_EQ(std::exchange(beneath.heard, ""), press.heard) << press.what;
    }

    gone.SetActive(true);
    goneButton.clicked = withdraw;
    Wait(Pointer::kWithdrawnSeconds);
    // The first tap takes Gone away from within its click. That touch is already over, so the
    // second tap at the same place belongs to Beneath without any wait.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Feel(phase, Vec2(0));
    }
    EXPECT_EQ(std::exchange(beneath.heard, ""), "enter down up click exit ") << "just after the tap that took it away";

    // Hidden and shown again within a frame, as a screen is when another is stacked on it and then taken off.
    goneButton.clicked = nullptr;
    goneButton.heard.clear();
    withdraw();
    // Showing the node again must end its withdrawal, since the tap does not wait for the time to
    // pass.
    gone.SetActive(true);
    Step();
    Feel(TouchPhase::Began, Vec2(0));
    Feel(TouchPhase::Ended, Vec2(0));
    EXPECT_EQ(goneButton.heard, "enter down up click exit ") << "shown again at once";
}

TEST_F(PointerTest, ATapSaysWhyItCannotBeMade) {
    Node& card = Box("Card(Clone)", Vec2(100));
    Box("Card(Clone)", Vec2(100)).SetAnchoredPosition({900, 0});
    Box("Cover", Vec2(300));
    // A path leaves out the (Clone) suffix, and an index from 0 picks among nodes of the same
    // name.
    EXPECT_EQ(Find("Canvas/Card[0]"), Ref<Node>(card));
    // The first card lies under Cover, the second is 900 from the middle of a 400 screen, and
    // there is no third.
    for (const auto& [path, reason] : {std::pair("Card", "covered by Canvas/Cover"), std::pair("Card[1]", "off screen"),
                                       std::pair("Card[2]", "no such")}) {
        EXPECT_THAT([&] { Tap(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Yoln::Testing
