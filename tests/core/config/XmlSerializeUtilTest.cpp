/*
 * Checks the XML form of the tables: a round trip, input with unknown or absent fields, and input
 * that must be refused. Values sit in field elements told apart by a tag number, so reading goes
 * by number and not by name. A failed read gives an empty optional and logs the type of the
 * record.
 */
#include "core/config/XmlSerializeUtil.h"

#include <sstream>

#include "core/config/ConfigMgr.h"
#include "core/config/records/District.h"
#include "core/config/records/Hero.h"
#include "core/config/records/SoundData.h"
#include "support/engine/EngineTest.h"

namespace Yoln {
namespace {

using XmlSerializeUtilTest = Testing::EngineTest;

TEST_F(XmlSerializeUtilTest, ATableReadsBackAsItWasWritten) {
    PBConfigList<SoundData> table;
    table.dataList.resize(2);
    // Markup characters and quotes have to be escaped on writing and restored on reading.
    table.dataList[0].name = "<bgm> & \"more\"";
    table.dataList[1].loop = true;
    table.dataList[1].fileNames = {"一", "", "three"};
    District town;
    town.Districts.resize(1);
    town.Districts[0].id = "inner";

    const std::string xml = XmlSerializeUtil::Serializer(table);
    EXPECT_TRUE(xml.starts_with("<?xml")) << xml;
    EXPECT_NE(xml.find("<PBConfigList>"), xml.npos) << xml;
    const auto rows = XmlSerializeUtil::Deserialize<PBConfigList<SoundData>>(xml).value().dataList;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, table.dataList[0].name);
    EXPECT_TRUE(rows[1].loop);
    EXPECT_EQ(rows[1].fileNames, table.dataList[1].fileNames);

    // Reads from a stream this time instead of a string. The inner District shows that a record
    // may hold its own kind.
    std::istringstream stream(XmlSerializeUtil::Serializer(town));
    EXPECT_EQ(XmlSerializeUtil::Deserialize<District>(stream).value().Districts.at(0).id, "inner");
}

TEST_F(XmlSerializeUtilTest, UnknownTagsAreSkippedAndAbsentFieldsKeepTheirDefaults) {
    const auto hero = XmlSerializeUtil::Deserialize<Hero>(
        R"(<Hero><field tag="1">h1</field><field tag="2">1.5</field><field tag="999">x</field></Hero>)");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Id(), "h1");
    EXPECT_EQ(hero->Ad, 1.5f);
    EXPECT_EQ(hero->AfterDie, 1);
}

TEST_F(XmlSerializeUtilTest, MalformedTextAnswersNothingAndIsLogged) {
    std::string deep = "<District>";
    // Each opening tag is closed again below, so this is well-formed XML and must be refused for
    // what it holds, a hundred fields inside one another.
    for (int level = 0; level < 100; ++level) deep += R"(<field tag="3">)";
    for (int level = 0; level < 100; ++level) deep += "</field>";
    deep += "</District>";
    const std::string notXml = "<District><field tag=\"1\">";
    const std::string noTag = "<District><field>a</field></District>";
    const std::string badNumber = R"(<Hero><field tag="26">one</field></Hero>)";
    for (const std::string& text : {deep, notXml, noTag, std::string()}) {
        EXPECT_FALSE(XmlSerializeUtil::Deserialize<District>(text)) << text;
    }
    // One field that does not parse as a number costs the whole record.
    EXPECT_FALSE(XmlSerializeUtil::Deserialize<Hero>(badNumber));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Cannot read the XML of District: "));
}

TEST_F(XmlSerializeUtilTest, TheEditorsOperationsAreNotAvailable) {
    const HeroConst heroes;
    // LoadXML throws, whereas Convert answers with empty text, so a caller of Convert has to look
    // at the result.
    EXPECT_THROW(ConfigMgr::LoadXML(heroes), std::logic_error);
    EXPECT_EQ(ConfigMgr::Convert<Hero>(heroes), "");
    EXPECT_EQ(heroes.GetPbListType(), typeid(PBConfigList<Hero>));
}

}  // namespace
}  // namespace Yoln
