/*
 * Drives nodes, components, templates and routines through whole frames and checks what happened
 * and in which order. Probe, Say and Runner append to the shared `steps` log; a test moves time on
 * with Step, Steps or Wait, then reads the log through Taken, which also empties it. An
 * expectation therefore sees what was logged since the last Taken, and adding or removing one
 * shifts what the next sees. Linker, Shelf and DerivedLinker check how references are read from
 * templates and copied.
 */
#include <cstdio>

#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::ThrowsMessage;

RunLocal<std::vector<std::string>> steps;

/// Stands for what calls on the display on its way out.
struct DisplayUser {
    DisplayUser() = default;
    DisplayUser(const DisplayUser&) = delete;
    DisplayUser& operator=(const DisplayUser&) = delete;
    ~DisplayUser() { std::fputs("called on the display\n", stderr); }
};

RunLocal<DisplayUser> displayUser;

/// Records its life cycle, and runs `hook` at each step.
struct Probe : Component {
    void Note(const std::string& step) {
        steps->push_back(Owner().name + ' ' + step);
        // The hook comes last because it may destroy this very component; nothing here touches a
        // member after it, and the step is already logged.
        if (hook) hook(step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void(const std::string&)> hook;
};

struct Shelf {
    static void Describe(Fields<Shelf>& fields) { fields.Add("item", &Shelf::item); }

    Ref<Node> item;
};

struct Linker : Component {
    enum class Side { Left, Right };

    // The names of `side` stand in the order of the enumerators, so "Right" in a template becomes
    // Side::Right.
    static void Describe(Fields<Linker>& fields) {
        fields.Add("probe", &Linker::probe)
            .Add("shelves", &Linker::shelves)
            .Add("side", &Linker::side, {"Left", "Right"});
    }

    Ref<Probe> probe;
    std::vector<Shelf> shelves;
    Side side = Side::Left;
};

struct DerivedLinker final : Linker {};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterComponents<Probe, DerivedLinker>();
    }
    static std::vector<std::string> Taken() { return std::exchange(*steps, {}); }
};

TEST_F(SceneTest, RunsTheLifeCycleInOrder) {
    Node& root = Build(R"({"name": "a", "components": [{"type": "Probe"}], "children": [
        {"name": "b", "components": [{"type": "Probe"}]},
        {"name": "c", "active": false, "components": [{"type": "Probe"}]}]})");
    // c is inactive and gets no step at all, not even create. A node is created and enabled before
    // its child begins.
    EXPECT_THAT(Taken(), ElementsAre("a(Clone) create", "a(Clone) enable", "b create", "b enable"));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    root.Get<Probe>().SetEnabled(false);
    // Destroy takes effect late in the frame, so b still gets its update and late update. The
    // Probe on a, disabled already, then goes with destroy alone, while b is disabled first.
    Destroy(root);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a disable", "b update", "b late", "a destroy", "b disable", "b destroy"));
}

TEST_F(SceneTest, HandlesGoStaleAndStaySoWhenTheirSlotIsReused) {
    const Ref<Node> node = Node::Create("gone");
    int calls = 0;
    // Bind ties the callback to the Probe: the call below counts, the one after the destruction
    // does nothing, and `calls` stays 1.
    const auto callback = node->Add<Probe>().Bind([&] { ++calls; });
    callback();
    DestroyImmediate(node);
    Step();
    Node::Create("next").Add<Probe>();

    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node);
    EXPECT_THROW(node->SetActive(false), std::logic_error);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnTreeEvenFromADestructionStep) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Probe> probe = Node::Create("child", parent).Add<Probe>();
    probe->hook = [&](const std::string& step) {
        // The child goes in the middle of its update, so no late update follows. Its destroy step
        // then asks for the parent's destruction while the child is still on its way out, and each
        // step must still be logged just once.
        if (step == "update") DestroyImmediate(probe->Owner());
        if (step == "destroy") DestroyImmediate(parent);
    };
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("child start", "child update", "child disable", "child destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(SceneTest, AFaultInOneUpdateSparesTheOthers) {
    Node::Create("bad").Add<Probe>().hook = [](const std::string& step) {
        if (step == "update") Ref<Node>()->SetActive(true);
    };
    Node::Create("good").Add<Probe>();
    Step();
    EXPECT_THAT(Taken(), ::testing::Contains("good update"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe on bad")));
}

TEST_F(SceneTest, CopiesPointIntoThemselvesAndKeepOutsideLinks) {
    Node& root = Build(R"({"name": "root", "children": [{"name": "outside"}, {"name": "row",
        "components": [{"type": "DerivedLinker", "probe": "cell", "side": "Right",
                        "shelves": [{"item": "cell"}, {"item": "/outside"}]}],
        "children": [{"name": "cell", "components": [{"type": "Probe"}]}]}]})");
    // "cell" lies inside the copied row, so links to it move to the copy's own cell, while the
    // link to "outside" keeps its target.
    Node& copy = Instantiate(root.Child("row"), root);

    const auto& linker = copy.Get<Linker>();
    EXPECT_EQ(copy.name, "row(Clone)");
    EXPECT_EQ(linker.side, Linker::Side::Right);
    EXPECT_EQ(linker.probe.Get(), &copy.Get<Probe>("cell"));
    EXPECT_EQ(linker.shelves.at(0).item.Get(), &copy.Child("cell"));
    EXPECT_EQ(linker.shelves.at(1).item.Get(), &root.Child("outside"));
}

TEST_F(SceneTest, ABadTemplateNamesTheNodeAndTheField) {
    // The component goes into node b under a. ".." is a node that exists, namely a, but it has no
    // Probe, so it draws a different complaint from "missing".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Nope"})", "unknown component \"Nope\""},
        {R"({"type": "DerivedLinker", "colour": 1})", "colour: no such field"},
        {R"({"type": "DerivedLinker", "probe": "missing"})", "probe: expected a node that exists"},
        {R"({"type": "DerivedLinker", "probe": ".."})", "a node with a Probe"},
        {R"({"type": "DerivedLinker", "side": "Up"})", "one of Left, Right"},
    };
    for (const auto& [component, complaint] : cases) {
        const auto json =
            fmt::format(R"({{"name": "a", "children": [{{"name": "b", "components": [{}]}}]}})", component);
        EXPECT_THAT([&] { Template::Parse(json); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("a/b"), HasSubstr(complaint))));
    }
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    Node& parent = Node::Create("parent");
    parent.SetSizeDelta({200, 100});
    Node& child = Node::Create("child", parent);
    child.SetAnchors({0, 1}, {1, 1});
    child.SetOffsets({10, -30}, {-10, 0});
    // The parent spans (-100, -50) to (100, 50) and the child hangs from its top edge: x from -100
    // + 10 to 100 - 10, y from 50 - 30 to 50.
    EXPECT_EQ(child.RectIn(parent), (Rect{{-90, 20}, {90, 50}}));

    parent.SetSizeDelta({400, 200});
    parent.SetLocalScale(2);
    // Size leaves the scale out: 400 - 20 by 30. The child's centre is 85 above the parent's,
    // halfway between 70 and 100, and the scale of 2 makes that 170.
    EXPECT_EQ(child.Size(), Vec2(380, 30));
    EXPECT_EQ(child.Position(), Vec3(0, 170, 0));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalScale(2);
    parent.LookAt({9, 0, 0});
    EXPECT_NEAR(parent.Forward().x, 1, 1e-5);

    Node& child = Node::Create("child");
    child.SetPosition({7, 2, 0});
    child.SetParentKeepingWorldPose(parent);
    // The child is 2 ahead of the parent, which faces +x, and 2 above it; the parent's scale
    // halves both, giving z 1 and y 1.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 1, 1)), 1e-5);
    EXPECT_NEAR(child.Forward().z, 1, 1e-5);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
}

// Both parameters are taken by value, so the routine's frame holds them across the wait; a
// reference could outlive the temporary it was bound to.
Routine Say(std::string word, Engine::Wait wait) {
    co_await wait;
    steps->push_back(word);
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

struct Runner final : Component {
    Routine Nest(Routine inner) {
        steps->push_back("before");
        // Goes on once the inner routine has ended. If that one throws, this one ends too and
        // "after" is not logged.
        co_await inner;
        steps->push_back("after");
    }
    Routine StopSelf() {
        co_await NextFrame();
        // "job" is also the name this routine was started under, so this ends it; it still runs up
        // to its next co_await and is not resumed from there.
        RestartRoutine(Say("successor", NextFrame()), "job");
        steps->push_back("runs on to its next wait");
        co_await NextFrame();
        steps->push_back("never");
    }
};

TEST_F(SceneTest, RoutinesRunAtOnceNestAndWaitTheirTime) {
    auto& runner = Node::Create("runner").Add<Runner>();
    runner.StartRoutine(runner.Nest(Say("a second", Seconds(1))));
    EXPECT_THAT(Taken(), ElementsAre("before"));
    // Thirty frames make a second here: 29 pass in silence, and the thirtieth resumes the inner
    // routine and, in the same frame, its caller.
    Steps(29);
    EXPECT_THAT(Taken(), IsEmpty());
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a second", "after"));
}

TEST_F(SceneTest, ARoutineMayRestartItsOwnName) {
    auto& runner = Node::Create("runner").Add<Runner>();
    runner.StartRoutine(runner.StopSelf(), "job");
    Steps(4);
    EXPECT_THAT(Taken(), ElementsAre("runs on to its next wait", "successor"));
}

TEST_F(SceneTest, AFailingRoutineEndsItsCallersAndNoOthers) {
    auto& runner = Node::Create("runner").Add<Runner>();
    runner.StartRoutine(runner.Nest(Fail()));
    runner.StartRoutine(Say("end of frame", EndOfFrame()));
    runner.StartRoutine(Say("next frame", NextFrame()));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("before", "next frame", "end of frame"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    auto& runner = Node::Create("runner").Add<Runner>();
    runner.StartRoutine(Say("routine", Seconds(1)));
    for (const char* name : {"kept", "kept", "cancelled"}) {
        runner.CallLater(
            1, [name] { steps->push_back(name); }, name);
    }
    runner.CancelCalls("cancelled");
    runner.Owner().SetActive(false);
    runner.Owner().SetActive(true);
    Wait(2);
    EXPECT_THAT(Taken(), ElementsAre("kept", "kept"));
}

TEST_F(SceneTest, AProcessThatExitsFromUnderTheFrameLoopLeavesWhatTheRunHoldsAlone) {
    // The threadsafe style runs the test binary afresh for the child process instead of carrying
    // on from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As Xlib does when the display has gone.
    const auto exitFromUnder = [] {
        *displayUser;
        std::exit(1);
    };
    EXPECT_EXIT(exitFromUnder(), ::testing::ExitedWithCode(1), Not(HasSubstr("called on the display")));
}

TEST_F(SceneTest, ShuttingDownResetsStaticsAndHandles) {
    const Ref<Node> node = Node::Create("old");
    node->Add<Probe>();
    StopEngine();
    StartEngine();
    // A new node may take the old one's slot, yet the old handle must not come alive. The log is
    // empty although a Probe was created, because `steps` starts afresh with the run.
    Node::Create("new");
    EXPECT_FALSE(node);
    EXPECT_THAT(Taken(), IsEmpty());
}

}  // namespace
}  // namespace Yoln::Testing
