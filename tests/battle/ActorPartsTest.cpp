#include "battle/ArchiveUses.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/ClipEventComponents.h"
#include "battle/effects/AoshuhongliuComponent.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/LianSuoShanDianComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "core/resources/AAssetCache.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class ActorPartsTest : public GameTest {
protected:
    /// Every state lasts a second. "Run" has no parameter.
    static Animator& NewModel() {
        auto& animator = Node::Create("Model").Add<Animator>();
        animator.SetController(AnimatorController::Parse(R"({
            "bools": ["Idle1", "Attack", "Die", "ExtAttack"], "floats": {"DieSpeed": 1},
            "states": {"Idle1": {"length": 1, "loop": true}, "Attack": {"length": 1}, "Run": {"length": 1},
                       "ExtAttack": {"length": 1}, "Die": {"length": 1, "speedParameter": "DieSpeed"}}})"));
        return animator;
    }

    static Node& At(Vec3 position) {
        Node& node = Node::Create("Bone");
        node.SetPosition(position);
        return node;
    }
};

TEST_F(ActorPartsTest, APartThatArrivesLateFallsIntoStepWithTheBody) {
    auto& hero = Node::Create("Hero").Add<AnimatorComponent>();
    Animator& body = NewModel();
    hero.SetBody(body.Owner());
    hero.SetSpeed(0.5f);
    hero.SetParameter("Attack", 1);
    Wait(0.5);
    Animator& head = NewModel();
    hero.SetHead(head.Owner());
    Wait(0.5);
    EXPECT_EQ(head.CurrentState(), "Attack");
    EXPECT_FLOAT_EQ(head.NormalizedTime(), body.NormalizedTime());

    hero.SetParameter("Run", 1);
    EXPECT_EQ(body.CurrentState(), "Attack");
}

TEST_F(ActorPartsTest, OnlyTheLatestCompletionComesAndARevivalPlaysTheDeathBackwards) {
    auto& hero = Node::Create("Hero").Add<AnimatorComponent>();
    Animator& body = NewModel();
    hero.SetBody(body.Owner());
    std::vector<std::string> completed;
    hero.SetParameter("Attack", 1, [&] { completed.push_back("Attack"); });
    hero.SetParameter("Die", 0.5f, [&] { completed.push_back("Die"); });
    Wait(0.4);
    EXPECT_THAT(completed, ElementsAre());
    Wait(2);
    EXPECT_THAT(completed, ElementsAre("Die"));

    hero.PlayRevive();
    Wait(1.1);
    EXPECT_EQ(body.NormalizedTime(), 0);
}

TEST_F(ActorPartsTest, AnExtensionActingApartIgnoresRequestsUntilItRejoins) {
    auto& hero = Node::Create("Hero").Add<AnimatorComponent>();
    auto& apart = hero.Owner().Add<ExtensionAnimator>();
    Animator& spirit = NewModel();
    hero.SetExtension(spirit.Owner());
    apart.SetExtension(spirit.Owner());
    hero.SetBody(NewModel().Owner());
    Step();

    hero.EnableExtensionSync(false);
    apart.SetParameter("ExtAttack", 1, [&] { hero.EnableExtensionSync(true); });
    hero.SetParameter("Attack", 1);
    hero.SetSpeed(2);
    EXPECT_EQ(spirit.CurrentState(), "ExtAttack");
    Wait(0.6);
    EXPECT_EQ(spirit.CurrentState(), "Attack");
}

TEST_F(ActorPartsTest, SoundSourcesGrowWithABurstAndShrinkAfterIt) {
    Node& model = Node::Create("Model");
    Node& animated = Node::Create("Animated", model);
    auto& sounds = animated.Add<ActorSoundComponent>();
    sounds.PlaySound("xuchu_passive");
    Wait(5);
    for (int i = 0; i < 3; ++i) animated.SendMessage("PlaySound", "xuchu_passive");
    EXPECT_THAT(model.FindAllInChildren<AudioSource>(), SizeIs(3));
    Wait(5);
    sounds.PlaySound("xuchu_passive");
    Step();
    EXPECT_THAT(model.FindAllInChildren<AudioSource>(), SizeIs(1));
}

TEST_F(ActorPartsTest, ALoadReleasedInFlightNeitherCallsBackNorTakesAnothersUse) {
    const std::string archive = "Audios/Message/shishen";
    const std::string file = "audios/message/shishen.sd";
    ArchiveUses staying, leaving;
    staying.Load<AudioClip>(archive, [](const AudioClipPtr&) {});
    leaving.Load<AudioClip>(archive, [](const AudioClipPtr&) { ADD_FAILURE(); });
    leaving.Release();
    Wait(1);
    ASSERT_TRUE(AAssetCache::InCache(file));
    staying.Release();
    EXPECT_FALSE(AAssetCache::InCache(file));
}

TEST_F(ActorPartsTest, AnEffectLastsAsLongAsItWasToldAfterBeingAdded) {
    const Ref<Node> effect = Node::Create("Effect");
    AutoDestroy::After(5, *effect);
    Wait(4.9);
    EXPECT_TRUE(effect);
    Wait(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(ActorPartsTest, AProjectileStopsAtItsTargetAndShowsItsImpact) {
    const auto arrow = Template::Parse(R"({"name": "Arrow", "children": [{"name": "Burst", "active": false}],
        "components": [{"type": "ProjectileMover", "speed": 10, "impact": "Burst"}]})");
    ProjectileMover::Launch(*arrow, At({1, 0, 0}), {4, 4, 0});
    Wait(0.3);
    EXPECT_FALSE(Find("Arrow/Burst"));
    Wait(1);
    EXPECT_NEAR(glm::distance(Find("Arrow/Burst")->Position(), Vec3(4, 4, 0)), 0, 0.001);
}

TEST_F(ActorPartsTest, ABeamTravelsHoldsBetweenTheTwoAndFades) {
    Node& beam = Build(R"({"name": "Beam", "components": [{"type": "LineRenderer"},
        {"type": "AoshuhongliuComponent", "Speed": 4, "MaxLength": 4, "delay": 1}]})");
    const auto& line = beam.Get<LineRenderer>();
    beam.Get<AoshuhongliuComponent>().Play(At({0, 1, 0}), At({0, 1, 3.8f}));
    Wait(0.5);
    EXPECT_NEAR(line.positions[1].z, 2, 0.2);
    Wait(1);
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 0), Vec3(0, 1, 3.8f)));
    EXPECT_TRUE(line.IsEnabled());
    Wait(1);
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(ActorPartsTest, BeamsAndBoltsGoWithTheBonesThatHoldThem) {
    const Ref<Node> beam =
        Build(R"({"name": "Beam", "components": [{"type": "LineRenderer"}, {"type": "AoshuhongliuComponent"}]})");
    const Ref<Node> bolt =
        Build(R"({"name": "Bolt", "components": [{"type": "LineRenderer"}, {"type": "LianSuoShanDianLighting"}]})");
    Node& target = At({3, 1, 0});
    beam->Get<AoshuhongliuComponent>().Play(At({0, 1, 0}), target);
    bolt->Get<LianSuoShanDianLighting>().ShowEffect(At({0, 1, 0}), target);
    Step();
    EXPECT_EQ(bolt->Get<LineRenderer>().positions[1], Vec3(3, 1, 0));
    DestroyImmediate(target);
    Step();
    EXPECT_FALSE(beam || bolt);
}

}  // namespace
}  // namespace Yoln::Testing
