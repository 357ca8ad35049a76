/*
 * Checks how records turn their packed texts into values: placeholders in descriptions, speech
 * files with a chance, shop rewards, card levels and crown tiers. Broken or missing text has to
 * give a neutral value instead of failing. Lookups read what Register put into ConfigMgr, and some
 * tests look first while nothing is registered.
 */
#include "core/config/ConfDesParser.h"
#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/ModeConst.h"
#include "core/config/records/Hero.h"
#include "core/config/records/MainLineTask.h"
#include "core/config/records/Shop.h"
#include "core/config/records/TaskWeekly.h"
#include "net/account/ItemVO.h"
#include "support/engine/EngineTest.h"

namespace Yoln {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using RecordsTest = Testing::EngineTest;

TEST_F(RecordsTest, PlaceholdersSelectFromTheValueText) {
    // The index picks a part between colons, then one between commas, then one between slashes:
    // {@Max:1,2} on 100:5,10,15 takes 5,10,15 and from it 15. A star of 0 or more first picks a
    // part between at signs, so star 2 takes 40 from 20@30@40. Signs are dropped, and a lone minus
    // gives empty text.
    const struct {
        const char* text;
        const char* value;
        int star;
        const char* filled;
    } cases[] = {
        {"{@Max:1,2}", "100:5,10,15", -1, "15"}, {"{@Max:0}", "20@30@40", 2, "40"},
        {"{@Max:1}", "0:-5", -1, "5"},           {"{@Max:0,0/1}", "1.5/2.5", -1, "2.5"},
        {"[{@Max:0}]", "-", -1, "[]"},           {"{@Max:0}到{@Max:0}，{@Pro:0}", "+7", 0, "7到7，{@Pro:0}"},
        {"{@Max {@Max:0}{", "7", 0, "{@Max 7{"},
    };
    for (const auto& [text, value, star, filled] : cases)
        EXPECT_EQ(ConfDesParser::Parse(text, "Max", value, star), filled);
    EXPECT_FALSE(Logged(Log::Level::Error, ""));
}

TEST_F(RecordsTest, APlaceholderThatSelectsNothingStaysAndTheOthersAreFilled) {
    for (const std::string bad :
         {"{@Max}", "{@Max:x}", "{@Max:3}", "{@Max:0,1}", "{@Max:1}", "{@Max:2}", "{@Max:0,0/1}"}) {
        EXPECT_EQ(ConfDesParser::Parse(bad + "{@Max:0}", "Max", "7:1@2:", -1), bad + "7");
        // The log has to carry the whole description, so that the bad placeholder can be found in
        // its context.
        EXPECT_TRUE(Logged(Log::Level::Error, bad + "{@Max:0}\n"));
    }
}

TEST_F(RecordsTest, MissingOrBrokenPackedTextsGiveHarmlessValues) {
    for (const char* text : {"", "@", "junk"}) {
        Hero hero;
        hero.FacePadding = hero.ActiveSpeech = text;
        EXPECT_EQ(hero.PaddingLeft(), 0);
        // 1 and not 0, as a scale of 0 would leave nothing of the face.
        EXPECT_EQ(hero.FaceScale(), 1);
        EXPECT_EQ(hero.ActiveSpeechFile(), std::nullopt);

        const VfxText effect{text};
        EXPECT_EQ(effect.VfxType(), 0);
        EXPECT_EQ(effect.VfxName() + effect.VfxObj(), "");

        MainLineTask step;
        step._int = text;
        EXPECT_EQ(step.IntValue(), 0);
    }
    EXPECT_THAT(Card().Genre(), IsEmpty());
    EXPECT_THAT(TaskWeekly().Rewards(), IsEmpty());
    EXPECT_EQ(Shop().Reward1(), std::nullopt);
}

TEST_F(RecordsTest, AHeroUsesItsGodPartsOnlyWhereItHasThem) {
    Hero hero;
    hero.Body = "body";
    hero.GodBody = "gilded";
    hero.WeaponOnBone = "sword@right,shield@left";
    EXPECT_EQ(hero.BodyConf(false), "body");
    EXPECT_EQ(hero.BodyConf(true), "gilded");
    // No weapon is set for the god form, so the ordinary ones are used.
    EXPECT_THAT(hero.WeaponOnHand(true), ElementsAre("sword@right", "shield@left"));
    EXPECT_THAT(hero.WeaponSameLevelAsBody(true), IsEmpty());
}

TEST_F(RecordsTest, AHeroSpeaksByItsChance) {
    Hero always, never;
    always.ActiveSpeech = "a,b@100%";
    never.ActiveSpeech = "a,b@0%";
    std::set<std::string> spoken;
    // With 300 draws it is all but certain that both files come up.
    for (int draw = 0; draw < 300; ++draw) {
        spoken.insert(always.ActiveSpeechFile().value_or("silent"));
        ASSERT_EQ(never.ActiveSpeechFile(), std::nullopt);
    }
    EXPECT_THAT(spoken, ElementsAre("a", "b"));
}

TEST_F(RecordsTest, ACardsLevelReplacesTheNamedField) {
    Card card;
    card.Max = "1";
    // The field has to be named in capitals; Max, tried at the end, matches nothing. The values
    // start at level 2, so 2|3 covers levels 2 and 3, and the other levels tried keep the card's
    // own 1.
    card.levelEffect = "MAX";
    card.levelValue = "2|3";
    for (const auto& [level, expected] : {std::pair(0, "1"), {1, "1"}, {2, "2"}, {3, "3"}, {4, "1"}}) {
        EXPECT_EQ(card.AtLevel(level).Max, expected) << level;
    }
    card.levelEffect = "Max";
    EXPECT_EQ(card.AtLevel(2).Max, "1");
}

TEST_F(RecordsTest, ShopRewardsEndWhereTheirTextDoes) {
    Shop row;
    row.reward = "I3:300@h2:5";
    EXPECT_EQ(row.Reward1(), (ItemVO{"I3", 300}));
    EXPECT_EQ(row.Reward2(), (ItemVO{"h2", 5}));
    // Counted from 0, so this asks for a third reward.
    EXPECT_EQ(row.GetReward(2), std::nullopt);
}

TEST_F(RecordsTest, ACrownCountBelongsToTheFirstTierThatEndsAboveIt) {
    EXPECT_EQ(LevelUpUtils::GetDuanweiForCrown(0), nullptr);

    std::vector<DuanWei> tiers(3);
    tiers[0].mark = 100;
    tiers[1].mark = 300;
    tiers[2].mark = 600;
    ConfigMgr::Instance().Register(tiers);
    // A mark is the first count outside its tier: 99 is in the tier marked 100, and 100 is already
    // in the next. Beyond the last mark the last tier still holds.
    for (const auto& [crowns, mark] : {std::pair(0, 100), {99, 100}, {100, 300}, {599, 600}, {9999, 600}}) {
        EXPECT_EQ(LevelUpUtils::GetDuanweiForCrown(crowns)->mark, mark) << crowns;
    }
    EXPECT_EQ(LevelUpUtils::GetDuanweiForCrown(-1), nullptr);
}

TEST_F(RecordsTest, ALookupIsExactAndTakesTheFirstMatch) {
    ConfigMgr& configs = ConfigMgr::Instance();
    EXPECT_EQ(configs.Get<Card>("c1"), nullptr);

    std::vector<Card> cards(2);
    cards[0].id = cards[1].id = "c1";
    configs.Register(cards);
    // Compares addresses, so the record found must be the first one itself and not its twin.
    EXPECT_EQ(configs.Get<Card>("c1"), configs.GetAll<Card>().front());
    EXPECT_EQ(configs.Get<Card>("C1"), nullptr);
    EXPECT_EQ(configs.Get<Hero>("c1"), nullptr);
}

TEST(ModeConstTest, AnUnknownModeIsTheFirst) {
    EXPECT_EQ(ModeConst::GetMode(-1).name, "完美开局");
    EXPECT_EQ(ModeConst::GetMode(9).name, "完美开局");
    EXPECT_EQ(ModeConst::GetMode(8).icon, "zhongji");
}

}  // namespace
}  // namespace Yoln
