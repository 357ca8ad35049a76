/*
 * Checks how long battle effects last, where they stand and how they move. Effects are built from
 * inline descriptions or from prefabs, hung between bare nodes that play the part of bones, and
 * watched as game time passes. Times are mostly tested in pairs, just before and just after the
 * moment that matters, so that both an early and a late change fail. Effects expected to vanish
 * are held by Ref, which turns false once the node is destroyed.
 */
#include "battle/actors/HeroComponent.h"
#include "battle/effects/ActorParticleComponent.h"
#include "battle/effects/AoshuhongliuComponent.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/LianSuoShanDianComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "core/resources/AAssetCache.h"
#include "core/resources/ResourceMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

class EffectsTest : public GameTest {
protected:
    static Node& At(Vec3 position) {
        Node& node = Node::Create("Bone");
        node.SetPosition(position);
        return node;
    }
    static Node& Effect(const std::string& name) {
        return Instantiate(*Assets::Load<Template>("Prefabs/Effects/" + name));
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The bound
    // lets unit quaternions differ by about 1.6 degrees.
    static bool Near(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
};

TEST_F(EffectsTest, AnEffectLastsAsLongAsItWasToldAfterBeingAdded) {
    const Ref<Node> effect = Node::Create("Effect");
    AutoDestroy::After(5, *effect);
    Wait(4.9);
    EXPECT_TRUE(effect);
    Wait(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, AProjectileStopsAtItsTargetAndShowsItsImpact) {
    const auto arrow = Template::Parse(R"({"name": "Arrow", "children": [{"name": "Burst", "active": false}],
        "components": [{"type": "ProjectileMover", "speed": 10, "impact": "Burst"}]})");
    // From (1, 0, 0) to (4, 4, 0) is a distance of 5, which takes 0.5 s at speed 10. The first
    // look, at 0.3 s, comes during the flight and the second well after the impact.
    ProjectileMover::Launch(*arrow, At({1, 0, 0}), {4, 4, 0});
    Wait(0.3);
    EXPECT_FALSE(Find("Arrow/Burst"));
    Wait(1);
    EXPECT_NEAR(glm::distance(Find("Arrow/Burst")->Position(), Vec3(4, 4, 0)), 0, 0.001);
}

TEST_F(EffectsTest, ABeamTravelsHoldsBetweenTheTwoAndFades) {
    Node& beam = Build(R"({"name": "Beam", "components": [{"type": "LineRenderer"},
        {"type": "AoshuhongliuComponent", "Speed": 4, "MaxLength": 4, "delay": 1}]})");
    const auto& line = beam.Get<LineRenderer>();
    // At speed 4 the tip has covered about 2 of the 3.8 units after 0.5 s and arrives just before
    // 1 s. The delay of 1 s then holds the beam until about 2 s, so it is whole at 1.5 s and gone
    // at 2.5 s.
    beam.Get<AoshuhongliuComponent>().Play(At({0, 1, 0}), At({0, 1, 3.8f}));
    Wait(0.5);
    EXPECT_NEAR(line.positions[1].z, 2, 0.2);
    Wait(1);
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 0), Vec3(0, 1, 3.8f)));
    EXPECT_TRUE(line.IsEnabled());
    Wait(1);
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(EffectsTest, BeamsAndBoltsGoWithTheBonesThatHoldThem) {
    const Ref<Node> beam =
        Build(R"({"name": "Beam", "components": [{"type": "LineRenderer"}, {"type": "AoshuhongliuComponent"}]})");
    const Ref<Node> bolt =
        Build(R"({"name": "Bolt", "components": [{"type": "LineRenderer"}, {"type": "LianSuoShanDianLighting"}]})");
    Node& target = At({3, 1, 0});
    beam->Get<AoshuhongliuComponent>().Play(At({0, 1, 0}), target);
    bolt->Get<LianSuoShanDianLighting>().ShowEffect(At({0, 1, 0}), target);
    Step();
    EXPECT_EQ(bolt->Get<LineRenderer>().positions[1], Vec3(3, 1, 0));
    // Losing the target must end both effects by the next frame; neither may go on reading a bone
    // that no longer exists.
    DestroyImmediate(target);
    Step();
    EXPECT_FALSE(beam || bolt);
}

TEST_F(EffectsTest, AnEffectGivesBackOneUseOfItsArchiveJustAsItGoes) {
    const std::string archive = "Audios/Message/shishen";
    const std::string file = "audios/message/shishen.sd";
    // Two loads make two uses of one archive. The effect gives back one as it goes and the
    // explicit Unload the other, and only then may the file leave the cache.
    for (int use = 0; use < 2; ++use) ResourceMgr::Instance().Load<AudioClip>(archive, "shishen", [](auto) {});
    const Ref<Node> effect = Node::Create("Effect");
    auto& destroy = effect->Add<AutoDestroy>();
    destroy.DelayTime = 2;
    destroy.UnloadBundle = archive;
    Wait(1.9);
    EXPECT_TRUE(effect);
    Wait(0.2);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(AAssetCache::InCache(file)) << "one use is left";
    ResourceMgr::Instance().Unload(archive);
    EXPECT_FALSE(AAssetCache::InCache(file));
}

TEST_F(EffectsTest, AnEffectEnabledAgainCountsItsDelayFromThen) {
    const Ref<Node> effect = Node::Create("Effect");
    AutoDestroy::After(1, *effect);
    Wait(0.5);
    // Half of the delay has passed when the effect is switched off. If that half still counted,
    // the effect would be gone 0.5 s after its return, not still there after 0.9 s.
    effect->SetActive(false);
    Wait(0.5);
    effect->SetActive(true);
    Wait(0.9);
    EXPECT_TRUE(effect);
    Wait(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, TheShieldOvershootsOnceAsItGrowsAndFollowsItsBone) {
    Node& bone = At({2, 3, 0});
    auto& shield = Effect("protected").Get<BuffShiComponent>();
    shield.FollowBone = bone;
    Step();
    EXPECT_EQ(shield.Owner().LocalScale(), Vec3(0));
    // The shield hangs 0.4 below its bone, so a bone at height 3 puts it at 2.6, and later one at
    // height 1 puts it at 0.6.
    EXPECT_EQ(shield.Owner().Position(), Vec3(2, 2.6f, 0));

    shield.Show(true);
    float largest = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        largest = std::max(largest, shield.Owner().LocalScale().x);
    }
    // Repeated in the middle of the growth on purpose. A tween started over here would not have
    // settled at exactly 1 after the seven frames that follow.
    shield.Show(true);
    for (int frame = 0; frame < 7; ++frame) {
        Step();
        largest = std::max(largest, shield.Owner().LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(shield.Owner().LocalScale().x, 1) << "a second Show(true) starts no tween";

    // The bone moves as the shield is hidden, which shows that the shield keeps following while it
    // shrinks and after it has gone.
    bone.SetPosition({5, 1, 0});
    shield.Show(false);
    Wait(0.35);
    EXPECT_FLOAT_EQ(shield.Owner().LocalScale().x, 0);
    EXPECT_EQ(shield.Owner().Position(), Vec3(5, 0.6f, 0));
    EXPECT_FALSE(shield.Showing);

    DestroyImmediate(bone);
    Step();
    EXPECT_EQ(shield.Owner().Position(), Vec3(5, 0.6f, 0)) << "it stays where its bone was";
}

TEST_F(EffectsTest, ShootingMakesAShotAtOnceAndOnEachBeatUntilStopped) {
    Node& rain = Build(R"({"name": "Rain", "components": [
        {"type": "ContinuousShooting", "shot": "$Prefabs/Effects/Sun", "m_delay": 0.5, "m_destroyDelay": 1.2}]})");
    std::vector<int> shots;
    for (int beat = 0; beat < 7; ++beat) {
        Wait(beat == 0 ? 0.1 : 0.5);
        shots.push_back(rain.ChildCount());
        // Stopping follows the count, so the shot made at 1.5 s is included. The count at 1.6 s is
        // 3 again because the first shot went at 1.2 s. Shots already made live out their 1.2 s
        // after the stop.
        if (beat == 3) rain.Get<ContinuousShooting>().Stop();
    }
    // Shots come in the first frame and every 0.5 s after it, each for 1.2 s; counted at 0.1, 0.6, 1.1, 1.6 (then
    // stopped), 2.1, 2.6 and 3.1 s.
    EXPECT_THAT(shots, ElementsAre(1, 2, 3, 3, 2, 1, 0));
}

TEST_F(EffectsTest, IceShowsPieceByPieceEachAfterTheDelaysBeforeIt) {
    // The delays add up: A comes at 0.2 s and B at 0.2 + 0.3 = 0.5 s. The look at 0.45 s would
    // already find B if its delay ran from the start.
    Node& ice = Build(R"({"name": "Ice", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}],
        "components": [{"type": "Bingnv_sss", "m_ice": ["A", "B"], "m_delay": [0.2, 0.3]}]})");
    const auto shown = [&] { return std::vector<bool>{ice.Find("A")->IsActive(), ice.Find("B")->IsActive()}; };
    Wait(0.15);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    Wait(0.1);
    EXPECT_THAT(shown(), ElementsAre(true, false));
    Wait(0.2);
    EXPECT_THAT(shown(), ElementsAre(true, false));
    Wait(0.1);
    EXPECT_THAT(shown(), ElementsAre(true, true));
}

// One case of the rotation test. The turn expected in `after` is the degrees per second times the
// speed, so 30 at speed 2 gives 60 and 40 at speed -1 gives -40.
struct Spin {
    const char* name;
    Vec3 startingEuler;
    Vec3 degreesASecond;
    float speed;
    /// Its local rotation after a second.
    Quat after;
};

class RotationTest : public EffectsTest, public ::testing::WithParamInterface<Spin> {};

TEST_P(RotationTest, ASpinTurnsItsNodeAboutItsOwnAxes) {
    const Spin& spin = GetParam();
    Node& parent = Node::Create("Parent");
    // The turned parent tells local axes from the world's: a spin about world axes would leave a
    // different local rotation in the pitch and roll cases.
    parent.SetLocalEuler({0, 45, 0});
    // fmt reads single braces as places for values, so the braces of the description itself are
    // doubled.
    Node& disc = Build(fmt::format(R"({{"name": "Disc", "components": [{{"type": "RotateComponent", "m_speed": {},
        "m_rotationSpeedX": {}, "m_rotationSpeedY": {}, "m_rotationSpeedZ": {}}}]}})",
                                   spin.speed, spin.degreesASecond.x, spin.degreesASecond.y, spin.degreesASecond.z),
                       parent);
    disc.SetLocalEuler(spin.startingEuler);
    Wait(1);
    // Multiplying the spin on the right applies it in the node's own axes. The yawed case depends
    // on this order, since a pitch before the yaw ends elsewhere than one after it.
    EXPECT_TRUE(Near(disc.LocalRotation(), FromEuler(spin.startingEuler) * spin.after)) << spin.name;
}

// The last argument names each run after its case. GoogleTest takes only letters, digits and
// underscores there, so the names are written without spaces.
INSTANTIATE_TEST_SUITE_P(Spins, RotationTest,
                         ::testing::Values(Spin{"Yaw", {0, 0, 0}, {0, 90, 0}, 1, FromEuler({0, 90, 0})},
                                           Spin{"DoubledRoll", {0, 0, 0}, {0, 0, 30}, 2, FromEuler({0, 0, 60})},
                                           Spin{"Backwards", {0, 0, 0}, {0, 40, 0}, -1, FromEuler({0, -40, 0})},
                                           Spin{"PitchOfAYawedNode", {0, 90, 0}, {45, 0, 0}, 1, FromEuler({45, 0, 0})},
                                           Spin{"Still", {10, 20, 30}, {0, 0, 0}, 1, Quat(1, 0, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, TheLightShieldFreezesOnceFormedAndVanishesWhenHidden) {
    Node& light = Effect("fx_aura_light");
    auto& particles = light.Find("Halo/Motes")->Get<ParticleSystem>();
    // The shield is formed after about a second: its particles still run at 0.9 s and stand still
    // at 1.1 s.
    Wait(0.9);
    EXPECT_EQ(particles.simulationSpeed, 1);
    Wait(0.2);
    EXPECT_EQ(particles.simulationSpeed, 0);

    light.Get<TianguangzhidunComponent>().Hide();
    Step();
    // Hiding has to set the frozen particles going again, or they would hang in place while the
    // "Hide" state plays.
    EXPECT_EQ(particles.simulationSpeed, 1);
    EXPECT_EQ(light.Find("Halo")->Get<Animator>().CurrentState(), "Hide");
}

TEST_F(EffectsTest, ALightShieldHiddenWhileFormingIsNotFrozenAfterwards) {
    Node& light = Effect("fx_aura_light");
    Wait(0.5);
    // Hiding comes before the freeze is due. Half a second past that moment the particles must
    // still run, so the pending freeze has to be dropped.
    light.Get<TianguangzhidunComponent>().Hide();
    Wait(1);
    EXPECT_EQ(light.Find("Halo/Motes")->Get<ParticleSystem>().simulationSpeed, 1);
}

TEST_F(EffectsTest, ABeamWithoutSpeedHoldsBetweenTheHeroesAtOnceForItsDelay) {
    Node& beam = Build(R"({"name": "Beam", "children": [{"name": "Start"}],
        "components": [{"type": "LineRenderer"}, {"type": "AoshuhongliuComponent", "StartEffect": "Start", "delay": 0.5}]})");
    const auto& line = beam.Get<LineRenderer>();
    Node& from = At({0, 1, 0});
    Node& target = At({3, 1, 0});
    // The beam has no travel time here, so a single frame is enough for the line to reach both
    // bones.
    beam.Get<AoshuhongliuComponent>().Play(from, target);
    Step();
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 0), Vec3(3, 1, 0)));
    // The effect's own node goes to the target's end, while its "Start" child stays with the bone
    // the beam comes from.
    EXPECT_EQ(beam.Position(), Vec3(3, 1, 0));

    from.SetPosition({0, 1, 1});
    target.SetPosition({3, 1, 2});
    // The beam still follows both bones at 0.3 s, within its delay of 0.5 s; at 0.6 s it has
    // faded.
    Wait(0.3);
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 1), Vec3(3, 1, 2)));
    EXPECT_EQ(beam.Find("Start")->Position(), Vec3(0, 1, 1));
    EXPECT_TRUE(line.IsEnabled());
    Wait(0.3);
    EXPECT_FALSE(line.IsEnabled());

    target.SetPosition({9, 9, 9});
    Step();
    EXPECT_EQ(line.positions[1], Vec3(3, 1, 2)) << "a faded beam stays where it was";
}

TEST_F(EffectsTest, ABeamArrivingAtItsLengthStrikesAndLoopsItsParticles) {
    Node& beam = Effect("fx_beam");
    const auto& line = beam.Get<LineRenderer>();
    Node& from = At({0, 1, 0});
    // The target is further off than the beam travels. The line therefore first ends at 3.8 along
    // its forward direction, and only after the strike does it jump to the target at 10.
    beam.Get<AoshuhongliuComponent>().Play(from, At({0, 1, 10}));
    const auto& hit = beam.Find("Hit")->Get<ParticleSystem>();
    // 24 a second, as far as 3.8 along the beam's own forward: five frames.
    Steps(4);
    EXPECT_FALSE(hit.loop);
    Step();
    ASSERT_TRUE(hit.loop);
    EXPECT_EQ(hit.Owner().Position(), Vec3(0, 1, 3.8f));
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 0), Vec3(0, 1, 3.8f)));
    // The strike has to reach each particle system under the beam, not just "Hit", or some would
    // run out while the beam is held.
    for (const auto& particles : beam.FindAllInChildren<ParticleSystem>()) {
        EXPECT_TRUE(particles->loop && particles->IsPlaying()) << particles->Owner().name;
    }
    Wait(0.2);
    EXPECT_THAT(line.positions, ElementsAre(Vec3(0, 1, 0), Vec3(0, 1, 10))) << "held between the two";
}

TEST_F(EffectsTest, ABeamsTexturesRepeatWithItsLengthAndKeepTheTemplatesOtherScales) {
    struct Case {
        float speed;
        /// The texture scales of "_MainTex" and "_Noise" after a second.
        Vec2 main, noise;
    };
    // With speed, the beam grows to its MaxLength of 2, which gives 2 * 0.5 = 1 repeat of the main
    // texture and 2 * 2 = 4 of the noise. The 2 and the 3 come from "Length" and stay as they are.
    // Without speed nothing grows, so all four numbers of "Length" stand.
    for (const Case& test : {Case{4, {1, 2}, {4, 3}}, Case{0, {1, 2}, {1, 3}}}) {
        Node& beam = Build(fmt::format(R"({{"name": "Beam", "components": [{{"type": "LineRenderer"}},
            {{"type": "AoshuhongliuComponent", "Speed": {}, "MaxLength": 2, "MainTextureLength": 0.5,
              "NoiseTextureLength": 2, "Length": [1, 2, 1, 3]}}]}})",
                                       test.speed));
        beam.Get<AoshuhongliuComponent>().Play(At({0, 1, 0}), At({0, 1, 3}));
        Wait(1);
        Material& material = beam.Get<LineRenderer>().GetMaterial();
        EXPECT_EQ(material.main.scale, test.main) << test.speed;
        EXPECT_EQ(material.noise.scale, test.noise) << test.speed;
    }
}

TEST_F(EffectsTest, ChainLightningRunsLooseBetweenTwoMovingBones) {
    Node& caster = Node::Create("Caster");
    // The enlarged caster is a trap: a bolt left under it would be three times too large, so the
    // bolt has to come loose and keep a world scale of 1.
    caster.SetLocalScale(3);
    Node& chain = Effect("fx_chain_lightning");
    chain.SetParent(caster);
    Node& from = At({1, 2, 0});
    Node& target = At({4, 2, 0});
    chain.Get<LianSuoShanDianComponent>().ShowEffect(from, target);
    const Ref<Node> bolt = Find("chain_bolt");
    ASSERT_TRUE(bolt);
    EXPECT_FALSE(bolt->Parent());
    EXPECT_EQ(bolt->WorldScale(), Vec3(1));
    EXPECT_EQ(bolt->Position(), Vec3(1, 2, 0));

    // Both bones move after the bolt was made, so these positions hold only if the bolt reads them
    // again each frame. Its node and "Start" go with the first bone, "Flash" and "Sparks" with the
    // target.
    from.SetPosition({1, 3, 0});
    target.SetPosition({5, 2, 1});
    Step();
    EXPECT_EQ(bolt->Position(), Vec3(1, 3, 0));
    EXPECT_THAT(bolt->Get<LineRenderer>().positions, ElementsAre(Vec3(1, 3, 0), Vec3(5, 2, 1)));
    EXPECT_EQ(bolt->Find("Start")->Position(), Vec3(1, 3, 0));
    EXPECT_EQ(bolt->Find("Flash")->Position(), Vec3(5, 2, 1));
    EXPECT_EQ(bolt->Find("Sparks")->Position(), Vec3(5, 2, 1));
}

TEST_F(EffectsTest, APreviewKeepsFourPetsShootingAndBuriesTheDead) {
    Node& preview =
        Build(R"({"name": "Preview", "components": [{"type": "ActorParticleComponent", "m_target": "Target"}],
        "children": [{"name": "body_1", "children": [{"name": "Model",
                         "components": [{"type": "Animator", "controller": "$Controllers/hero"}]}]},
                     {"name": "Target", "children": [{"name": "Bip001 Spine1"}]}]})");
    // Standing left of the middle is what selects the left-hand pet places.
    preview.SetLocalPosition({-2, 0, 0});
    // The fifth request finds the four places taken and must not add another pet.
    for (int pet = 0; pet < 5; ++pet) preview.SendMessage("Pet", "");
    Wait(0.1);
    std::vector<Vec3> places;
    for (const auto& pet : FindAll("Preview/Sun")) places.push_back(pet->LocalPosition());
    EXPECT_THAT(places, UnorderedElementsAreArray(HeroComponent::PetsPositionsLeft)) << "on the left, as it stands";
    // The look at 1.5 s comes just before the first volley and the one at 1.7 s just after it.
    Wait(1.4);
    EXPECT_TRUE(FindAll("PetAttack").empty());
    Wait(0.2);
    EXPECT_EQ(FindAll("PetAttack").size(), 4U) << "each pet shoots every 1.5 s";

    preview.SendMessage("Die", "");
    const auto& body = preview.Find("body_1/Model")->Get<Animator>();
    Step();
    EXPECT_EQ(body.CurrentState(), "Die");
    ASSERT_TRUE(WaitUntil([&] { return preview.LocalPosition().y < 0; }));
    // The body sinks by about 2 a second and stops at -4: the further 1.1 s would carry it past
    // that depth without a limit.
    Wait(1);
    EXPECT_NEAR(preview.LocalPosition().y, -2, 0.2) << "sinking slowly";
    Wait(1.1);
    EXPECT_FLOAT_EQ(preview.LocalPosition().y, -4);

    preview.SendMessage("Idle", "");
    Step();
    EXPECT_EQ(preview.LocalPosition().y, 0) << "back up while the next state plays";
}

}  // namespace
}  // namespace Yoln::Testing
