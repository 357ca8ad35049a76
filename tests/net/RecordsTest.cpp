/*
 * Checks how records are read from objects with numbered keys, merged into live records, and
 * turned into text and back. Player gives the smallest object that is accepted as a UserVo, and
 * PlayerWithHero adds money and a hero. Tests put single keys over these, so that a refusal or a
 * changed value can be traced to that key. A read yields either a complete record or nothing, and
 * a merge writes into the objects that are already held.
 */
#include "core/config/records/Skill.h"
#include "net/account/HomeBoxInfoVO.h"
#include "net/login/AndroidInterface.h"
#include "net/records/TeamVo.h"
#include "net/records/UserVo.h"
#include "net/records/Wire.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using namespace testing;
using Records = GameTest;

Sfs::Object Player() {
    return {{"0", "u"}, {"1", "nick"}, {"2", "avatar"}, {"6", 0}, {"7", true}, {"23", "scene"}};
}

// Calling value() throws if the record is refused, so a broken helper object fails the test at
// once.
UserVo PlayerWithHero(int money, float hp) {
    const Sfs::Object hero{{"0", "x"}, {"1", "h1"}, {"2", hp}};
    return Wire::TryRead<UserVo>(Player().Put("3", money).Put("4", hero)).value();
}

TEST_F(Records, AMalformedPlayerIsRefusedWhole) {
    EXPECT_TRUE(Wire::TryRead<UserVo>(Player().Put("99", "unknown keys are ignored")));
    // Each fault goes alone onto an otherwise valid player: an empty value for a required key,
    // text for a number, a list entry lacking its other keys, and a hero whose health is not a
    // number.
    const std::vector<Sfs::Member> faults{{"0", {}},
                                          {"3", "text"},
                                          {"9", Sfs::Array{Sfs::Object{{"0", "no other key"}}}},
                                          {"4", Sfs::Object{{"0", "x"}, {"1", "h1"}, {"2", std::nanf("")}}}};
    for (const auto& [key, value] : faults) EXPECT_FALSE(Wire::TryRead<UserVo>(Player().Put(key, value))) << key;
}

TEST_F(Records, AnAbsurdCountIsHeldWithinReachOfTheRules) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const Sfs::Object hero{{"0", "x"}, {"1", "h1"}, {"2", std::numeric_limits<float>::max()}, {"3", 0.5f}};
    // Counts out of range are clamped, not refused: key 12 ends at +kLargestCount and key 8 at
    // -kLargestCount, while 7 and 0.5 pass unchanged.
    const UserVo player =
        Wire::TryRead<UserVo>(Player().Put("12", kMost).Put("8", kLeast).Put("3", 7).Put("4", hero)).value();
    EXPECT_THAT(std::tie(player.WinningStreak, player.Hp, player.Money, player.heroVo->Hp, player.heroVo->Mp),
                FieldsAre(Wire::kLargestCount, -Wire::kLargestCount, 7, Wire::kLargestCount, 0.5f));
    // A list of numbers may arrive typed or as a general array; both forms clamp each element by
    // itself.
    for (const Sfs::Value& counts : {Sfs::Value(std::vector{kLeast, 3}), Sfs::Value(Sfs::Array{kLeast, 3})}) {
        EXPECT_THAT(Wire::TryRead<std::vector<int>>(counts), Optional(ElementsAre(-Wire::kLargestCount, 3)));
    }
}

TEST_F(Records, AMergeKeepsTheHeroAndSparesItDuringAFight) {
    UserVo kept = PlayerWithHero(10, 100);
    // This second pointer to the same hero shows whether a merge writes into the object or
    // replaces it.
    const HeroVoPtr hero = kept.heroVo;
    kept.SyncFrom(PlayerWithHero(950, 50), /*inBattle=*/true);
    // Money is merged even during a fight. The 90 for 950 fits ten for each full hundred, and the
    // 100 for 5000 below shows the ceiling.
    EXPECT_EQ(kept.MoneyTaxi(), 90);
    EXPECT_EQ(hero->Hp, 100);
    kept.SyncFrom(PlayerWithHero(5000, 50), /*inBattle=*/false);
    EXPECT_EQ(kept.MoneyTaxi(), 100);
    EXPECT_EQ(hero->Hp, 50);
    kept.SyncFrom(UserVo(), /*inBattle=*/false);
    EXPECT_EQ(kept.heroVo, hero);
}

TEST_F(Records, ARisenHeroLevelChangesOnlyThisHerosSkillsEvenDuringAFight) {
    const auto skill = [](const char* id) {
        auto vo = std::make_shared<SkillVo>();
        vo->Id = id;
        return vo;
    };
    HeroVo hero;
    hero.ConfigId = "h1";
    hero.SkillActive = skill("1");
    hero.SkillPassive = skill("2");
    HeroVo risen = hero;
    risen.HeroLevel = 4;
    // Copying a HeroVo shares its skills, so risen needs an active skill of its own. With the same
    // id as the hero's, it shows that the new level does not leak through a common table row.
    risen.SkillActive = skill("1");
    hero.SyncFrom(risen, /*inBattle=*/true);
    EXPECT_EQ(hero.SkillActive->Conf()->Number1, "130");
    EXPECT_EQ(hero.SkillPassive->Conf()->Pro, "70");
    EXPECT_NE(risen.SkillActive->Conf()->Number1, "130");
    EXPECT_THAT(hero.SkillActive->Des(), HasSubstr("130%"));
}

TEST_F(Records, AnInvitationSurvivesBase64AndABadOneChangesNothing) {
    TeamVo sent;
    sent.UserId = "玩家";
    sent.roomSize = 6;
    TeamVo received;
    received.FromBase64string(sent.ToBase64string());
    received.FromBase64string("not Base64!");
    // The uid here is readable but rs has the wrong type. Had the fields been taken one by one,
    // "other" would have replaced the name.
    received.ParseFromJson(R"({"uid":"other","rs":[]})");
    EXPECT_EQ(received.ToJson(), R"({"uid":"玩家","code":"","rs":6,"gs":0,"rgs":0})");
}

TEST_F(Records, ABoxTextGivesItsEntriesInOrderAndAMissingOrUnreadableCountAs0) {
    // Entries stand before the bar and draws after it. The first letter of an entry picks its
    // type, and a count may follow a colon: c43:5 gives 5, while h6 has none and I8:x an
    // unreadable one, so both give 0.
    const HomeBoxInfoVO box("I3:100,h6,I8:x,c43:5|a1,q");
    EXPECT_THAT(
        box.boxItems,
        ElementsAre(VariantWith<ItemVO>(ItemVO{"I3", 100}), VariantWith<HomeHeroVO>(Field(&HomeHeroVO::fragment, 0)),
                    VariantWith<ItemVO>(ItemVO{"I8", 0}), VariantWith<HomeSkillVO>(Field(&HomeSkillVO::fragment, 5))));
    EXPECT_THAT(box.boxDraws, ElementsAre("a1", "q"));
}

TEST_F(Records, TheHostsNickAndAvatarMayContainCommas) {
    std::vector<std::string> answers;
    AndroidInterface& bridge = AndroidInterface::Instance();
    // One registration serves all three messages below.
    bridge.GetUserInfo(
        [&](const std::string& nick, const std::string& avatar) { answers.push_back(nick + "|" + avatar); });
    // An avatar that is a web address starts at "http", so its own commas stay with it; otherwise
    // the last comma divides. Without a comma the whole text is the nick.
    for (const char* data : {"a,b,http://x/1,2", "a,b,icon", "alone"})
        bridge.Owner().SendMessage("GetUserInfoFinished", data);
    EXPECT_THAT(answers, ElementsAre("a,b|http://x/1,2", "a,b|icon", "alone|"));
}

}  // namespace
}  // namespace Yoln::Testing
