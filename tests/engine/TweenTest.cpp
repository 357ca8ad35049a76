/*
 * Runs tweens and sequences on a single node and compares its place at chosen times. MoveTo makes
 * them linear, so an expected x follows from time and distance alone, and X rounds the result to
 * hundredths so that sums of frame times can be compared exactly.
 */
#include "engine/anim/TweenPlayer.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::Create("node");
    }
    Tween MoveTo(float x, float seconds) { return Tweens::MoveLocalAxis(*node, 0, x, seconds).SetEase(Ease::Linear); }
    float X() const { return std::round(node->LocalPosition().x * 100) / 100; }

    Ref<Node> node;
};

TEST_F(TweenTest, EveryEaseIsContinuousFromStartToEnd) {
    // Relies on InOutBounce being the last enumerator; an ease added after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float step = 0; step < 1000; ++step) {
            const Ease curve{ease};
            ASSERT_NEAR(Eased(curve, step / 1000), Eased(curve, (step + 1) / 1000), 0.03) << ease << " at " << step;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnTime) {
    bool done = false;
    // Being speed-based, 10 is units per second, so 30 units take 3 seconds after the 1 second
    // delay. The start is read as 5, set below: after 2 seconds x is 5 + 10, after 4 it is 35.
    MoveTo(30, 10).SetSpeedBased().SetRelative().SetDelay(1).OnComplete([&] { done = true; });
    node->SetLocalPosition({5, 0, 0});
    Wait(2);
    EXPECT_EQ(X(), 15);
    Wait(2);
    EXPECT_EQ(X(), 35);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, AnEndlessYoyoCanStartMidway) {
    MoveTo(10, 1).SetLoops(Tween::kForever, Loop::Yoyo).Seek(0.5f);
    // 0.5 + 0.7 is 1.2 seconds, 0.2 into the way back from 10, hence 8.
    Wait(0.7);
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOnEveryLap) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    Sequence(node)
        .Append(MoveTo(4, 1))
        .AppendCallback(note)
        .AppendInterval(1)
        .Append(MoveTo(1, 1).OnStart(note))
        .AppendCallback(note)
        .SetLoops(2);
    // A lap lasts 3 seconds, so both are over by 6. The second note of a lap comes as the last
    // move starts, still at 4.
    Wait(7);
    EXPECT_THAT(seen, ElementsAre(4, 4, 1, 4, 4, 1));
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedTo) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    Sequence(node).Append(MoveTo(4, 1)).Append(MoveTo(9, 1)).OnComplete(count).Kill(Finish::Yes);
    EXPECT_EQ(X(), 9);

    MoveTo(0, 1).OnComplete(count);
    Tweens::KillAll();
    Tweens::Scale(*node, 2, 1);
    MoveTo(0, 1).OnComplete(count);
    Tweens::Kill(node, Tweened::Position);
    Wait(1);
    EXPECT_EQ(node->LocalScale(), Vec3(2));

    // Destroying the node ends the tween without completing it, so the count stays at the 1 from
    // Finish::Yes.
    MoveTo(0, 1).OnComplete(count).OnUpdate([&] { DestroyImmediate(node); });
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AnAuthoredTweenPlaysAgainEachTimeItsNodeIsShown) {
    node = Build(R"({"name": "a", "components": [
        {"type": "TweenPlayer", "property": "Move", "from": [2, 0, 0], "to": [6, 0, 0], "duration": 1}]})");
    for (int showing = 0; showing < 2; ++showing) {
        // "from" is applied as the node is shown, before a frame has run.
        EXPECT_EQ(X(), 2);
        Wait(1);
        EXPECT_EQ(X(), 6);
        node->SetActive(false);
        node->SetActive(true);
    }
}

}  // namespace
}  // namespace Yoln::Testing
