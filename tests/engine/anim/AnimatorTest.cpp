/*
 * Plays one small controller on an actor with a bone and checks pose, state and events after set
 * times. The Animator moves the bone and sends events to the Listener on the same node, which
 * writes them down in `heard`. Die is one second long and moves the bone 10 along x, so BoneX is
 * ten times the state's time while it plays.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipPlayer.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

constexpr std::string_view kController = R"({
    "bools": ["Hide"], "triggers": ["Hit"], "floats": {"DieSpeed": 1},
    "states": {
        "Idle": {"loop": true, "length": 1, "events": [{"at": 0, "name": "Breathe"}],
                 "transitions": [{"to": "Flinch", "when": {"Hit": true}}]},
        "Flinch": {"length": 0.5, "transitions": [{"to": "Idle", "exitTime": 1}]},
        "Die": {"speedParameter": "DieSpeed", "keys": {"Bone": {"position": {"0": [0, 0, 0], "1": [10, 0, 0]}}},
                "events": [{"at": 1, "name": "Land"}, {"at": 0.5, "name": "Cry", "argument": "!"}]},
        "Gone": {"keys": {".": {"scale": {"0": 0}}}}},
    "anyState": [{"to": "Gone", "when": {"Hide": true}}]})";

struct Listener final : Component {
    void OnMessage(std::string_view name, const std::string& argument) override {
        heard.push_back(std::string(name) + argument);
        // Comes after the record, for it destroys this listener too, and `heard` with it.
        if (destroys) DestroyImmediate(Owner());
    }

    std::vector<std::string> heard;
    bool destroys = false;
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Node& actor = Node::Create("Actor");
        // The controller names just "Bone", though it lies under "Rig", so the search must go
        // deeper than direct children.
        bone = Node::Create("Bone", Node::Create("Rig", actor));
        listener = actor.Add<Listener>();
        animator = actor.Add<Animator>();
        animator->SetController(AnimatorController::Parse(kController));
    }
    float BoneX() const { return bone->LocalPosition().x; }

    Ref<Node> bone;
    Ref<Listener> listener;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysFromAPointAtItsSpeedAndStandsStillWhileDisabled) {
    animator->Play("Die", 0.2f);
    // An unknown state leaves Die playing. From 0.2, another 0.2 seconds at double speed lead to
    // 0.6, so x is 6.
    animator->Play("Unknown");
    animator->speed = 2;
    Wait(0.2);
    EXPECT_NEAR(BoneX(), 6, 0.01);
    animator->SetEnabled(false);
    Wait(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(animator->NormalizedTime(), 0.6, 0.01);
    animator->Owner().SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ANegativeSpeedRisesAtOnceHoweverLongAgoTheStateEnded) {
    animator->Play("Die");
    Wait(5);
    EXPECT_GT(animator->NormalizedTime(), 1);
    // Time has run on to about 5, but the way back begins at the clip's end: half a second later
    // it is at 0.5. Counting back from 5 would leave the bone at 10.
    animator->SetFloat("DieSpeed", -1);
    Wait(0.5);
    EXPECT_NEAR(BoneX(), 5, 0.01);
    Wait(2);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    EXPECT_THAT(listener->heard, ElementsAre("Cry!", "Land"));
}

TEST_F(AnimatorTest, EventsComeOnceARoundInOrderAndMayDestroyTheNode) {
    Wait(1.5);
    animator->speed = 100;
    animator->Play("Die");
    // One frame at speed 100 covers more than three seconds, past both events of Die, which the
    // controller lists out of time order.
    Step();
    EXPECT_THAT(listener->heard, ElementsAre("Breathe", "Breathe", "Cry!", "Land"));
    listener->destroys = true;
    animator->Play("Die");
    Step();
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndBoolsLeadOutOfAnyState) {
    animator->SetTrigger("Hit");
    Wait(0.4);
    EXPECT_EQ(animator->CurrentState(), "Flinch");
    // 0.7 seconds in all is past Flinch's 0.5. Were Hit still set, Idle would lead straight back
    // to Flinch.
    Wait(0.3);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Hide", true);
    Wait(0.5);
    EXPECT_EQ(animator->Owner().LocalScale(), Vec3(0));
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 0.01) << "entered only once";
}

TEST_F(AnimatorTest, ACrossFadeReturnsWhatTheNextStateLeavesAlone) {
    animator->Play("Die", 1);
    Step();
    animator->CrossFade("Idle", 1);
    Wait(0.3);
    // Idle has no keys for the bone, so it fades back to where it stood at first: 0.3 of the way
    // from 10 to 0 is 7.
    EXPECT_NEAR(BoneX(), 7, 0.01);
    Wait(1);
    EXPECT_EQ(BoneX(), 0);
}

TEST_F(AnimatorTest, BadControllersAreRefused) {
    for (const char* json :
         {"[", "{}", R"({"states": {"A": {"lop": true}}})", R"({"states": {"A": {"speedParameter": "B"}}})",
          R"({"states": {"A": {"transitions": [{"to": "B"}]}}})",
          R"({"states": {"A": {"keys": {".": {"scale": {}}}}}})",
          R"({"states": {"A": {"keys": {".": {"scale": {"soon": 1}}}}}})"}) {
        EXPECT_ANY_THROW(AnimatorController::Parse(json)) << json;
    }
}

TEST_F(AnimatorTest, AClipPlayerSeeksSilentlyAndStopsAtItsEnd) {
    Node& node = Build(R"({"name": "Badge", "components": [{"type": "ClipPlayer", "clip": {
        "keys": {".": {"scale": {"0": 0, "2": 4}}},
        "events": [{"at": 0.25, "name": "Early"}, {"at": 0.75, "name": "Late"}]}}]})");
    const Listener& badge = node.Add<Listener>();
    ClipPlayer& player = node.Get<ClipPlayer>();
    // 0.5 is a fraction of the two-second clip: it starts at 1 second, where the scale is 2. Event
    // times are fractions too, so Early at 0.25 is passed over and Late at 0.75 comes.
    player.Play(0.5f);
    EXPECT_EQ(node.LocalScale().x, 2);
    Wait(1.1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(node.LocalScale().x, 4);
    EXPECT_THAT(badge.heard, ElementsAre("Late"));
}

}  // namespace
}  // namespace Yoln::Testing
