/*
 * Runs whole duels between two made-up heroes and works out by hand what must come of them. A test
 * gives a fighter cards, each a new row in the tables, then calls Run and reads the recorded
 * actions through Actions and Losses. The numbers are round, so that every hit can be followed:
 * ten blows of 100 end a fight against 1000 health. The last tests look at the hero's record and
 * at how several duels are merged into shared frames.
 */
#include "servers/fight/Duel.h"

#include <gmock/gmock.h>

#include "servers/tables/Tables.h"

namespace Yoln::Servers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These are values of field "0" of an action, which tells its type. Field "4" names the hero it
// belongs to, and for a hit that is the one who deals it.
constexpr int kAttack = 1;
constexpr int kBeHit = 2;
constexpr int kSkillActive = 6;
constexpr int kHpAdd = 7;
constexpr int kWillRevive = 20;
constexpr int kAddPet = 27;

/// Two heroes without luck: "a" hits for 100 once a second, and "b" for 1. Each has 1000 health.
class DuelTest : public ::testing::Test {
protected:
    DuelTest() {
        const HeroRow strong{
            .id = "strong", .attack = 100, .speed = 1, .critDamage = 2, .health = 1000, .hitTime = 0.4f};
        // Copied from the strong hero, so id and attack are all that differ. Tests reach the two
        // by index: 0 is strong, 1 is weak.
        HeroRow weak = strong;
        weak.id = "weak";
        weak.attack = 1;
        tables.heroes = {strong, weak};
        tables.buffs = {{.id = "1", .harmful = true}, {.id = "3", .harmful = true}, {.id = "4"}};
        tables.marks = {{.id = "kept", .lastsMatch = true, .maxLevel = 12, .perLevel = 1}, {.id = "lost"}};
    }

    // The id comes from the number of rows so far, so the first card is "c0" and the second "c1",
    // whichever fighter gets them. Clearing a fighter's cards leaves the rows in place, so ids
    // don't repeat.
    void Give(Fighter& fighter, Power power, Values values) {
        const std::string id = "c" + std::to_string(tables.cards.size());
        tables.cards.push_back({.id = id, .values = std::move(values), .power = std::move(power)});
        fighter.cards.push_back({id});
    }

    void GiveBuff(Fighter& fighter, const char* buff, float levels) {
        Give(fighter, {.start = {{.effect = Effect::Buff, .status = buff}}}, {.number1 = {levels}});
    }

    // The seed is fixed, so equal fighters give equal fights. The result refers to the member that
    // the next Run overwrites, so what must last has to be copied.
    const Duel& Run() { return duel = Fight(tables, a, b, 1); }

    // Frames are walked in order, so the actions found are in order of time and an index means the
    // first, the second and so on.
    std::vector<Sfs::Object> Actions(int type, const std::string& hero) const {
        std::vector<Sfs::Object> found;
        for (const auto& frame : duel.actions) {
            std::ranges::copy_if(frame, std::back_inserter(found), [&](const Sfs::Object& action) {
                return action.Get<int>("0") == type && action.Get<std::string>("4") == hero;
            });
        }
        return found;
    }

    /// The health that the first hits of "a" take.
    std::vector<float> Losses(std::size_t count) const {
        std::vector<float> losses;
        // Fields "9" and "10" are the health before and after the hit, so a hit that a shield
        // stops whole gives 0.
        for (const auto& hit : Actions(kBeHit, "a")) losses.push_back(hit.Get<float>("9") - hit.Get<float>("10"));
        // The smaller size keeps resize from padding a short fight with zeros, which would look
        // like stopped hits.
        losses.resize(std::min(count, losses.size()));
        return losses;
    }

    Tables tables;
    Fighter a{.id = "a", .heroId = "strong"};
    Fighter b{.id = "b", .heroId = "weak"};
    Duel duel;
};

TEST_F(DuelTest, AttackSpeedAndCritsShortenAFight) {
    EXPECT_EQ(Run().winner, 0);
    EXPECT_EQ(duel.Seconds(), 10);

    // Cards add up from run to run. Twice the speed lands ten hits in 5 seconds. With every hit
    // then a crit of 200, five are enough, and the fifth falls in the third second.
    Give(a, {.start = {{.effect = Effect::Raise, .stat = Stat::Speed}}}, {.number1 = {100}});
    EXPECT_EQ(Run().Seconds(), 5);

    Give(a, {.start = {{.effect = Effect::Raise, .stat = Stat::Crit}}}, {.number1 = {100}});
    EXPECT_EQ(Run().Seconds(), 3);
    EXPECT_THAT(Losses(1), ElementsAre(200));
}

TEST_F(DuelTest, DamageGrowsInOvertimeAndAnUndecidedFightIsDrawn) {
    // Far more health than can be taken before the time runs out, so neither side wins.
    tables.heroes[1].health = 1'000'000;
    EXPECT_EQ(Run().winner, std::nullopt);
    // There is an entry for every frame, even one in which nothing happens.
    EXPECT_EQ(duel.actions.size(), kTimeLimitSeconds * kFramesPerSecond);

    const auto losses = Losses(30);
    // With one hit a second, the index of a hit is also its second. The last hit before overtime
    // still does 100, and the damage climbs from there to more than double.
    EXPECT_EQ(losses.at(kOvertimeSeconds - 1), 100);
    EXPECT_GT(losses.at(kOvertimeSeconds), 100);
    EXPECT_GT(losses.back(), 200);
}

TEST_F(DuelTest, AShieldTakesBlowsButNotPoison) {
    GiveBuff(b, "4", 130);
    GiveBuff(a, "1", 7);
    Run();
    // The first blow of 100 goes into the shield and leaves 30 of its 130. The second loses those
    // 30 and does 70, and the third does its full 100. The poison's 7 in between comes off the
    // health each time, without wearing the shield down.
    EXPECT_THAT(Losses(5), ElementsAre(0, 7, 70, 7, 100));
    EXPECT_TRUE(Actions(kBeHit, "a").front().GetOr("36", false));
}

TEST_F(DuelTest, ShockAddsToEachBlowOfAHit) {
    GiveBuff(a, "3", 5);
    Give(a, {.on = Trigger::Attack, .then = {{.effect = Effect::MagicDamage, .times = 3}}}, {.number1 = {10}});
    Run();
    // The plain hit is one blow, 100 + 5. The card's three blows each get the bonus, so 3 × (10 +
    // 5) = 45, recorded as a single hit.
    EXPECT_THAT(Losses(2), ElementsAre(105, 45));
    const Sfs::Object volley = Actions(kBeHit, "a").at(1);
    EXPECT_EQ(volley.Get<int>("42"), 3);
    EXPECT_EQ(volley.Get<float>("37"), 15);
    // The buff took "c0", so the card that struck is the second one given.
    EXPECT_EQ(volley.Get<std::string>("16"), "c1");
}

TEST_F(DuelTest, CooldownLimitAndThresholdGateATrigger) {
    const std::vector<Step> heal = {{.effect = Effect::Heal}};
    const struct {
        const char* name;
        Trigger on;
        Values values;
        std::size_t heals;
    } cases[] = {
        {"every hit but the last", Trigger::Hurt, {}, 10},
        {"cooldown", Trigger::Hurt, {.cooldown = {3.5f}}, 3},
        {"limit", Trigger::Hurt, {.limit = {2}}, 2},
        {"timer", Trigger::Timer, {.cooldown = {4}}, 2},
        {"threshold", Trigger::LowHealth, {.threshold = {50}}, 1},
    };
    // The small heals carry "b" past the tenth hit, and the eleventh kills, which leaves ten
    // heals. A cooldown of 3.5 lets hits 1, 5 and 9 through. The timer fires at 4 and 8 seconds,
    // and low health counts once. The row is copied because its values are filled in below.
    for (auto [name, on, values, heals] : cases) {
        b.cards.clear();
        values.number1 = {1};
        Give(b, {.on = on, .then = heal}, values);
        Run();
        EXPECT_EQ(Actions(kHpAdd, "b").size(), heals) << name;
    }
}

TEST_F(DuelTest, AnAbilityDoesNotSetItselfOff) {
    Give(b, {.on = Trigger::Hurt, .then = {{.effect = Effect::Heal}}}, {.number1 = {1}, .limit = {1}});
    // The first card heals once, and that sets off the second. The second card's own heal must not
    // set it off again, or the two heals expected here would become an endless chain.
    Give(b, {.on = Trigger::Healed, .then = {{.effect = Effect::Heal}}}, {.number1 = {1}});
    Run();
    EXPECT_EQ(Actions(kHpAdd, "b").size(), 2);
}

TEST_F(DuelTest, ControlStopsWhatItSaysItStops) {
    // Gives the hero mana quickly enough to cast during the fight, so that a missing cast can be
    // put down to the effect.
    tables.heroes[0].manaRate = 50;
    tables.skills = {{.id = "s", .heroId = "strong", .type = "2", .star = 1, .power = {.then = {{}}}}};
    const struct {
        Effect effect;
        bool attacks;
        bool casts;
    } cases[] = {{Effect::Stun, false, false}, {Effect::Disarm, false, true}, {Effect::Silence, true, false}};
    for (const auto& [effect, attacks, casts] : cases) {
        b.cards.clear();
        // The effect has to outlast the whole fight, since a single attack or cast after it wore
        // off would fail the row.
        Give(b, {.start = {{.effect = effect}}}, {.number1 = {60}});
        Run();
        EXPECT_EQ(!Actions(kAttack, "a").empty(), attacks);
        EXPECT_EQ(!Actions(kSkillActive, "a").empty(), casts);
    }
}

TEST_F(DuelTest, AHeroRevivesOnlyOnce) {
    Give(b, {.start = {{.effect = Effect::Revive, .percentOf = Basis::Health}}}, {.number1 = {30}});
    EXPECT_EQ(Run().winner, 0);
    EXPECT_EQ(Actions(kWillRevive, "b").size(), 1);
    // Ten hits take the first 1000 health. The hero comes back with 30 percent, or 300, which
    // takes three more, and the second death is final.
    EXPECT_EQ(Actions(kBeHit, "a").size(), 13);
}

TEST_F(DuelTest, NoMoreThanFourPetsStandAtOnce) {
    // Keeps the fight going well past four ticks of the timer, so that it is the cap that stops
    // the fifth pet.
    tables.heroes[1].health = 1'000'000;
    Give(a, {.on = Trigger::Timer, .then = {{.effect = Effect::Summon}}}, {.number1 = {500}, .cooldown = {1}});
    Run();
    EXPECT_EQ(Actions(kAddPet, "a").size(), 4);
}

TEST_F(DuelTest, OnlyLastingMarksCarryOverAndCountInTheNextRecord) {
    const Step kept{.effect = Effect::Mark, .status = "kept"};
    const Step lost{.effect = Effect::Mark, .status = "lost"};
    Give(a, {.start = {kept, lost}}, {.number1 = {7}});

    // Carries the marks into the next duel, as between two rounds of a match. The assignment
    // copies them before Run overwrites the duel.
    a.marks = Run().marks[0];
    EXPECT_EQ(a.marks, (Levels{{"kept", 7}}));
    // The attack of 100 plus seven levels at 1 each.
    EXPECT_EQ(HeroRecord(tables, a).Get<float>("14"), 107);
    // The 7 brought along and the 7 added would make 14, but the mark stops at its highest level,
    // 12.
    EXPECT_EQ(Run().marks[0], (Levels{{"kept", 12}}));
    EXPECT_THAT(duel.marks[1], IsEmpty());
}

TEST_F(DuelTest, StarsAndLevelsPickTheNumbers) {
    const Power raise{.start = {{.effect = Effect::Raise}}};
    const auto attack = [&] { return HeroRecord(tables, a).Get<float>("14"); };
    tables.cards = {{.id = "c",
                     .values = {.number1 = {1, 2}},
                     .levelField = &Values::number1,
                     .levelValues = {{3, 4}},
                     .power = raise}};
    // The star picks the entry and the level picks the row. At level 1 star 2 reads 2 from the
    // card's own values, and at level 2 it reads 4 from the row that replaces them. Numbers past
    // the end use the last entry, so 9 and 9 still give 104.
    for (const auto& [star, level, expected] : {std::tuple(1, 1, 101), {2, 1, 102}, {2, 2, 104}, {9, 9, 104}}) {
        a.cards = {{"c", star, level}};
        EXPECT_EQ(attack(), expected);
    }

    a.cards.clear();
    tables.skills = {
        {.id = "s", .heroId = "strong", .type = "1", .star = 2, .values = {.number1 = {10}}, .power = raise}};
    tables.heroLevels = {{.heroId = "strong", .star = 4, .skillType = "1", .field = &Values::number1, .value = {50}}};
    // The skill needs star 2, so star 1 leaves the attack at 100. At star 4 the hero level's 50
    // takes the place of the skill's 10 instead of adding to it, which gives 150 and not 160.
    for (const auto& [star, expected] : {std::pair(1, 100), {2, 110}, {3, 110}, {4, 150}}) {
        a.star = star;
        EXPECT_EQ(attack(), expected);
    }
}

TEST(FramesTest, DuelsShareOneFrameForEveryTick) {
    const Sfs::Object x{{"4", "x"}};
    const Sfs::Object y{{"4", "y"}};
    const Duel duels[] = {{.actions = {{x}}}, {.actions = {{y}, {}, {y}}}};
    // The first frames of both duels become one frame, with the actions in the order of the duels.
    // Tick 2 has no actions and so no "1" field, but it keeps its number. Tick 3 comes from the
    // longer duel alone.
    EXPECT_EQ(Sfs::Value(Frames(duels)).ToJson(),
              R"([{"0":1,"1":[{"4":"x"},{"4":"y"}]},{"0":2},{"0":3,"1":[{"4":"y"}]}])");
}

}  // namespace
}  // namespace Yoln::Servers
