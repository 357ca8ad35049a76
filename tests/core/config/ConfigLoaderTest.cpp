/*
 * Loads the sample tables through ConfigLoader and checks that their records describe themselves
 * in full. OpenArchives makes the resources and the Chinese texts ready, and LoadTables then has
 * the tables loaded; a test that leaves out the first step sees how loading fails. Both helpers
 * wait for work that may end in later frames, so records are read after they return.
 */
#include "core/config/ConfigLoader.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Hero.h"
#include "core/config/records/HeroLevel.h"
#include "core/config/records/Skill.h"
#include "core/localize/i18n.h"
#include "core/resources/ResourceMgr.h"
#include "support/engine/EngineTest.h"

namespace Yoln {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// A brace, an at sign or a backslash left in the text means that a placeholder or an escape was
// not resolved.
MATCHER(IsFilledIn, "") {
    return !arg.empty() && arg.find_first_of("{@\\") == std::string::npos;
}

class ConfigLoaderTest : public Testing::EngineTest {
protected:
    void OpenArchives() {
        ResourceMgr::Instance().Init([](bool) {});
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(WaitUntil([] { return ResourceMgr::Instance().InitFinished; }));
        i18n::SetLanguage(ELanguage::CN);
        ASSERT_TRUE(WaitUntil(i18n::IsLoaded));
    }

    void LoadTables() {
        ConfigLoader::Instance().Load([this](int index, int total) {
            EXPECT_EQ(total, 21);
            // A second report of the same index fails here; the set alone would hide it, since it
            // keeps one of each.
            EXPECT_TRUE(reported.insert(index).second);
        });
        ASSERT_TRUE(WaitUntil([this] { return reported.size() == 21; }));
    }

    std::set<int> reported;
};

TEST_F(ConfigLoaderTest, TablesThatCannotBeReadAreReportedAndNamed) {
    LoadTables();
    EXPECT_THAT(ConfigLoader::Instance().MissingTables(), ::testing::AllOf(SizeIs(21), Contains("main_line_ext")));
    EXPECT_TRUE(Logged(Log::Level::Error, "\"seasonPass\""));
}

TEST_F(ConfigLoaderTest, AFileOfAnotherTableIsRefused) {
    OpenArchives();
    HeroConst table;
    // The hero table is pointed at the card file, which holds other records. Completion must still
    // be reported, with the index 5 given to Load, or a caller that counts finished tables would
    // wait for ever.
    table.CurrentFileName = "card.xml";
    int completed = -1;
    ConfigMgr::Instance().Load(
        table, [&](int index) { completed = index; }, 5);
    ASSERT_TRUE(WaitUntil([&] { return completed == 5; }));
    EXPECT_FALSE(ConfigMgr::Instance().IsLoaded(typeid(Hero)));
    EXPECT_TRUE(Logged(Log::Level::Error, "DeSerialize<PBConfigList<Hero>> Field: "));
}

TEST_F(ConfigLoaderTest, EverySampleDescriptionFillsInAtEveryStarAndLevel) {
    OpenArchives();
    LoadTables();
    EXPECT_THAT(ConfigLoader::Instance().MissingTables(), IsEmpty());

    const ConfigMgr& configs = ConfigMgr::Instance();
    for (const Card* card : configs.GetAll<Card>()) {
        for (int star = 0; star < card->StarStarStarMaxStar(); ++star) {
            // Starts at 2 because each level is compared with the one below it, so level 1 serves
            // as the first baseline.
            for (int level = 2; level <= 6; ++level) {
                const std::string description = card->AtLevel(level).Des(star);
                EXPECT_THAT(description, IsFilledIn());
                EXPECT_NE(description, card->AtLevel(level - 1).Des(star)) << card->id << " gains nothing at " << level;
            }
        }
    }
    for (const Skill* skill : configs.GetAll<Skill>()) EXPECT_THAT(skill->Des(), IsFilledIn());
    for (const Equipment* equipment : configs.GetAll<Equipment>()) EXPECT_THAT(equipment->Des(), IsFilledIn());
    for (const Genre* genre : configs.GetAll<Genre>()) EXPECT_THAT(genre->Des(1), IsFilledIn());
    EXPECT_FALSE(Logged(Log::Level::Error, ""));
}

TEST_F(ConfigLoaderTest, EverySampleHeroHasItsSkillsAndUpgrades) {
    OpenArchives();
    LoadTables();
    ASSERT_THAT(ConfigMgr::Instance().GetAll<Hero>(), Not(IsEmpty()));
    for (const Hero* hero : ConfigMgr::Instance().GetAll<Hero>()) {
        SCOPED_TRACE(hero->id);
        EXPECT_EQ(SkillConst::QuerySkill(hero->id, Skill::TYPE_ACTIVE), SkillConst::QuerySkill(hero->id, 1));
        EXPECT_EQ(SkillConst::QuerySkill(hero->id, Skill::TYPE_PASSIVE), SkillConst::QuerySkill(hero->id, 2));
        for (const int star : {3, 4}) {
            const HeroLevel* upgrade = HeroLevelConst::GetHeroLevel(hero->id, star);
            const Skill* shown = SkillConst::QuerySkill(hero->id, star);
            // Stops before a null pointer would be read below.
            ASSERT_TRUE(upgrade && shown);
            EXPECT_THAT(shown->Des(), HasSubstr(upgrade->levelValue));
            EXPECT_THAT(shown->SimpleDes(), HasSubstr(shown->Des()));
        }
    }
}

TEST_F(ConfigLoaderTest, AGenreHighlightsOnlyALevelThatItLists) {
    OpenArchives();
    Genre genre;
    genre.id = "g1";
    genre.Number = "2,4,6";
    // Levels count from 1, so 2 selects the second number, 4, and not the number 2. Levels 0 and 4
    // fall outside the three entries.
    EXPECT_THAT(genre.Des(2), HasSubstr("2/<color='#F3D164FF'>4</color>/6"));
    EXPECT_THAT(genre.Des(2), HasSubstr("{Number2}"));
    for (const int level : {0, 4}) EXPECT_THAT(genre.Des(level), HasSubstr("2/4/6"));
}

}  // namespace
}  // namespace Yoln
