/*
 * Checks ProtoBufUtil against hand-written bytes and by writing a table to a file and reading it
 * back. A failed read gives an empty optional and a failed write a false result.
 */
#include "core/config/ProtoBufUtil.h"

#include "core/config/records/District.h"
#include "core/config/records/Hero.h"
#include "core/config/records/SoundData.h"
#include "support/engine/EngineTest.h"

namespace Yoln {
namespace {

using namespace std::string_literals;
using ProtoBufUtilTest = Testing::EngineTest;

TEST_F(ProtoBufUtilTest, ReadsEachWireTypeAndSkipsUnknownTags) {
    // id "h1", Ad 1.5, a fixed 64-bit value under the unused tag 11, AfterDie -1.
    const auto hero = ProtoBufUtil::Deserialize<Hero>(
        "\x0a\x02h1"
        "\x15\x00\x00\xc0\x3f"
        "\x59________"
        "\xd0\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"s);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Id(), "h1");
    EXPECT_EQ(hero->Ad, 1.5f);
    EXPECT_EQ(hero->AfterDie, -1);
}

TEST_F(ProtoBufUtilTest, AnAbsentFieldKeepsItsDefault) {
    EXPECT_EQ(ProtoBufUtil::Deserialize<Hero>("")->AfterDie, 1);
}

TEST_F(ProtoBufUtilTest, MalformedBytesAnswerNothingAndAreLogged) {
    District deep;
    // Each turn wraps the record of the turn before, which nests the lists a hundred deep.
    for (int level = 0; level < 100; ++level) {
        District outer;
        outer.Districts.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // Announces five bytes of text and brings two.
    const std::string cutShort = "\x0a\x05hi";
    const std::string wrongType = "\x08\x01";
    for (const std::string& bytes : {cutShort, wrongType, "\xff"s, *ProtoBufUtil::Serialize(deep)}) {
        EXPECT_FALSE(ProtoBufUtil::Deserialize<District>(bytes));
    }
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "DeSerialize<District> Field: "));
}

TEST_F(ProtoBufUtilTest, AFileReadsBackAsItWasWritten) {
    PBConfigList<SoundData> table;
    table.dataList.resize(2);
    table.dataList[1].loop = true;
    table.dataList[1].fileNames = {"一", "", "three"};
    const auto path = dataDir.Path() / "new folder/sounds.bytes";
    // Nothing has been written yet. The folder is missing too, and SerializeToFile has to create
    // it below.
    EXPECT_FALSE(ProtoBufUtil::DeSerializeFromFile<SoundData>(path));
    EXPECT_FALSE(ProtoBufUtil::SerializeToFile(table, dataDir.Path()));

    ASSERT_TRUE(ProtoBufUtil::SerializeToFile(table, path));
    const auto rows = ProtoBufUtil::DeSerializeFromFile<PBConfigList<SoundData>>(path).value().dataList;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].loop);
    EXPECT_EQ(rows[1].fileNames, table.dataList[1].fileNames);
}

}  // namespace
}  // namespace Yoln
