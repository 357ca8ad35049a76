/*
 * Checks that an actor's separately animated parts act as one, that its sound sources follow
 * demand, and that uses of a resource archive are counted per holder. The animation tests hand
 * small models to an AnimatorComponent, send it requests and read the state back from the models'
 * own Animators. Wait and Step move the game on between a request and its check.
 */
#include "battle/ArchiveUses.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/ClipEventComponents.h"
#include "core/resources/AAssetCache.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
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
};

TEST_F(ActorPartsTest, APartThatArrivesLateFallsIntoStepWithTheBody) {
    auto& hero = Node::Create("Hero").Add<AnimatorComponent>();
    Animator& body = NewModel();
    hero.SetBody(body.Owner());
    // At half speed the body is a quarter through its attack when the head arrives; a head that
    // started from zero would stay behind it.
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
    // The second request supersedes the first. The 2.4 s waited in all are well past the attack's
    // one second, so a stale callback would have shown itself.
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
    // The hero and the ExtensionAnimator hold the same spirit, so the sync switch decides which of
    // them it obeys.
    apart.SetExtension(spirit.Owner());
    hero.SetBody(NewModel().Owner());
    Step();

    hero.EnableExtensionSync(false);
    // The completion switches the sync back on, and the spirit then takes up the "Attack" that the
    // hero was asked for meanwhile.
    apart.SetParameter("ExtAttack", 1, [&] { hero.EnableExtensionSync(true); });
    hero.SetParameter("Attack", 1);
    hero.SetSpeed(2);
    EXPECT_EQ(spirit.CurrentState(), "ExtAttack");
    // At double speed "ExtAttack" ends after 0.5 s. At normal speed it would still be playing
    // here, so the speed has to reach the spirit even while it acts apart.
    Wait(0.6);
    EXPECT_EQ(spirit.CurrentState(), "Attack");
}

TEST_F(ActorPartsTest, SoundSourcesGrowWithABurstAndShrinkAfterIt) {
    Node& model = Node::Create("Model");
    Node& animated = Node::Create("Animated", model);
    auto& sounds = animated.Add<ActorSoundComponent>();
    sounds.PlaySound("xuchu_passive");
    Wait(5);
    // Three requests within one frame overlap, so each needs a source of its own.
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
    // Both loads are still in flight. Releasing this holder must drop its callback and its own use
    // only, which leaves the file cached until the other holder lets go.
    leaving.Release();
    Wait(1);
    ASSERT_TRUE(AAssetCache::InCache(file));
    staying.Release();
    EXPECT_FALSE(AAssetCache::InCache(file));
}

}  // namespace
}  // namespace Yoln::Testing
