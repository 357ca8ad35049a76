/*
 * Checks what a viewer sees on the battlefield: homes and cameras, hero bodies, pets, shields and
 * level reminders. Most tests change the players' records, join the match, play a fight scripted
 * by frame number and then look at the actors. PlayUpTo ties those looks to the script, because a
 * frame's effects can be read only once its events have been heard.
 */
#include "battle/actors/AnimatorComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "battle/scene/BattleSceneComponent.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/game/MatchTest.h"
#include "ui/root/UiDefines.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;

class BattlefieldTest : public MatchTest {
protected:
    static std::string_view StateOf(int seat) { return HeroAt(seat).animator->MainAnimator()->CurrentState(); }
    // A hero without a shield component counts as not showing one.
    static bool ShieldShows(int seat) {
        const auto shield = HeroAt(seat).Owner().FindInChildren<BuffShiComponent>();
        return shield && shield->Showing;
    }
    static Object ShieldBuff(int level) { return {{"20", Object{{"0", "4"}, {"1", 0}, {"2", level}, {"3", false}}}}; }
    static Object EvolutionMark(int level) { return {{"30", Object{{"0", "5"}, {"1", 0}, {"2", level}}}}; }
    /// Steps to the end of the frame after the one numbered `num`, whose events have then been heard.
    void PlayUpTo(int num) {
        ASSERT_TRUE(WaitUntil([num] { return Match().ReplayedFrame() > num; }, 5)) << "frame " << num;
    }
};

TEST_F(BattlefieldTest, HomesLieFiftyApartUntilOneRepeatsAndTheCameraFollowsTheViewedOne) {
    // The fifth player repeats home 1. The layout stops there, so the sixth player gets no home
    // although its own is new.
    players.push_back(Player(4, {{"6", 1}}));
    players.push_back(Player(5));
    Join();
    Scenes::Load("BattleScene");
    Wait(1);
    const BattleSceneComponent& scene = *BattleSceneComponent::Instance();
    for (int home = 0; home < 4; ++home) {
        const Ref<Node> built = scene.Owner().Find(fmt::format("Home_{}", home));
        ASSERT_TRUE(built) << home;
        EXPECT_EQ(built->LocalPosition(), Vec3(50 * home, 0, 0));
    }
    EXPECT_FALSE(scene.Owner().Find("Home_5")) << "the layout ends at the first repeated home";

    // The index has to be set before the event goes out, since the event carries no home itself.
    // Home 2 lies at 2 * 50 = 100.
    Match().SetCurrentViewBattleIndex(2);
    Dispatch(EventConst::ViewBattleByHomeIndex);
    Steps(1);
    EXPECT_EQ(scene.WorldCamera->Owner().Position().x, 100);

    const auto& stack = scene.WorldCamera->stack;
    const Ref<Camera> mainUI = stack.front();
    // The second round shows that closing the view put the camera stack back in an order from
    // which it can be opened again.
    for (int time = 0; time < 2; ++time) {
        Dispatch(EventConst::ShowGenreView);
        Steps(1);
        EXPECT_EQ(stack.back(), mainUI);
        EXPECT_EQ(UiDefines::Instance().ViewCanvas().sortingOrder, -1);
        Dispatch(EventConst::CloseGenreView);
        Steps(1);
    }
    EXPECT_EQ(stack.front(), mainUI);
    EXPECT_EQ(UiDefines::Instance().ViewCanvas().sortingOrder, 1);
}

TEST_F(BattlefieldTest, TheHerosLevelChoosesItsFormAndItsDoubleSkill) {
    using enum ActionType;
    // The "25" entry is the one that matters here: with 4 seat 1 keeps the plain body, with 5 seat
    // 2 gets the "_god" one.
    players[0] = Player(0, {}, {{"1", "h7"}, {"25", 4}});
    players[1] = Player(1, {}, {{"25", 4}});
    players[2] = Player(2, {}, {{"1", "h1"}, {"25", 5}});
    Join();
    Wait(1);
    EXPECT_TRUE(HeroAt(1).Owner().Find("body_zhangfei(Clone)"));
    EXPECT_TRUE(HeroAt(2).Owner().Find("body_zhaoyun_god(Clone)"));

    // The two actions differ only in the "42" entry, and that alone selects "Attacksss1" instead
    // of "Attacksss".
    StartFight(Frames(40, {{10, {Act(SkillActive, 0, 1, {{"42", 2}})}}, {30, {Act(SkillActive, 0, 1)}}}));
    PlayUpTo(10);
    EXPECT_EQ(StateOf(0), "Attacksss1");
    PlayUpTo(30);
    EXPECT_EQ(StateOf(0), "Attacksss");
}

TEST_F(BattlefieldTest, PetsTakeFourPlacesAndTheEvolutionMarkColoursThem) {
    using enum ActionType;
    Join();
    Wait(1);
    Array added;
    // One pet more than there are places, so p5 has to share the place of p1.
    for (int pet = 1; pet <= 5; ++pet) added.Add(Act(AddPet, 0, 0, {{"38", fmt::format("p{}", pet)}, {"10", 50.0f}}));
    StartFight(Frames(
        40,
        {{5, added}, {10, {Act(SyncMark, 0, 0, EvolutionMark(4))}}, {20, {Act(SyncMark, 0, 0, EvolutionMark(10))}}}));
    const HeroComponent& hero = HeroAt(0);
    const auto colourOf = [&](const char* pet) {
        return hero.QueryPetObj(pet)->FindInChildren<ParticleSystem>()->startColor;
    };
    // This passes frame 5, which adds the pets, as well as frame 10, which brings the first mark.
    // A mark of 4 leaves the pet level at 0; a mark of 10 raises it to 2.
    PlayUpTo(10);
    EXPECT_EQ(hero.QueryPetObj("p5")->LocalPosition(), hero.QueryPetObj("p1")->LocalPosition());
    EXPECT_EQ(hero.QueryPetObj("p2")->LocalPosition(), HeroComponent::PetsPositionsRight[1]);
    EXPECT_EQ(hero.Vo->PetLevel, 0);
    EXPECT_EQ(colourOf("p3"), Color::FromRgba(0x8FBEFFFF));
    PlayUpTo(20);
    EXPECT_EQ(hero.Vo->PetLevel, 2);
    EXPECT_EQ(colourOf("p3"), Color::FromRgba(0xAE73FFFF));
}

TEST_F(BattlefieldTest, TheShieldFollowsItsBuffUntilTheFightIsDecided) {
    using enum ActionType;
    Join();
    Wait(1);
    // Level 1 shows the shield, level 0 hides it and level 2 brings it back. The fatal hit in
    // frame 20 decides the fight and hides it for good: the buff of frame 25 must not show it
    // again.
    StartFight(Frames(60, {{5, {Act(BuffLevelModify, 1, 0, ShieldBuff(1))}},
                           {10, {Act(BuffLevelModify, 1, 0, ShieldBuff(0))}},
                           {15, {Act(BuffLevelModify, 1, 0, ShieldBuff(2))}},
                           {20, {Hit(0, 1, 0)}},
                           {25, {Act(BuffLevelModify, 1, 0, ShieldBuff(1))}}}));
    std::vector<bool> shown;
    // Each frame is looked at before the next one plays, so a shield that only flickered on or off
    // between two of them would be caught.
    for (const int num : {5, 10, 15, 20, 25}) {
        PlayUpTo(num);
        shown.push_back(ShieldShows(0));
    }
    EXPECT_THAT(shown, ElementsAre(true, false, true, false, false));
}

TEST_F(BattlefieldTest, ALevelIsCelebratedOnlyWhenTheLocalPlayerIsSyncedInTheReadyPhase) {
    players[0] = Player(0, {}, {{"11", 2}});
    players[1] = Player(1, {}, {{"11", 3}});
    Join({{"status", "GoFighting"}});
    Wait(1);
    EXPECT_EQ(HeroAt(0).UpgradeReminderLevel, 0) << "outside the ready phase";

    Set({{"status", "Ready"}});
    ASSERT_TRUE(WaitUntil([] { return HeroAt(0).UpgradeReminderLevel == 2; }, 1));
    EXPECT_EQ(HeroAt(1).UpgradeReminderLevel, 3) << "each actor answers for its own hero";

    players[1] = Player(1, {}, {{"11", 4}});
    // Leaving the ready phase first makes the next "Ready" a fresh entry into it. Seat 0's record
    // is unchanged this time, so seat 1's new level reaches its hero but is not celebrated.
    Set({{"status", "GoHome"}});
    Set({{"status", "Ready"}});
    Wait(1);
    EXPECT_EQ(HeroAt(1).Vo->Level, 4);
    EXPECT_EQ(HeroAt(1).UpgradeReminderLevel, 3) << "only the local player's record counts";
}

}  // namespace
}  // namespace Yoln::Testing
