/*
 * Checks a few loaded rows against known values, then that the steps in four tables can find the
 * numbers and statuses they refer to, and last that unusable input throws. The tables are read
 * from a path relative to the working directory.
 */
#include "servers/tables/Tables.h"

#include <gmock/gmock.h>

#include "servers/tables/Message.h"

namespace Yoln::Servers {
namespace {

using ::testing::ElementsAre;

TEST(TablesTest, UnpacksRewardsAndNumbers) {
    const Tables tables = Tables::Load("build/assets");
    EXPECT_THAT(tables.shop.Get("1").rewards, ElementsAre(Reward{"I3", 30000}, Reward{"I3", 5000}));
    EXPECT_EQ(tables.shop.Get("9").days, 365);
    EXPECT_EQ(tables.genres.Get("g9").values.number2.size(), 4);
    EXPECT_FALSE(tables.districts.front().districts.at(0).districts.empty());
    EXPECT_TRUE(tables.marks.Get("5").lastsMatch);
    EXPECT_EQ(tables.cards.Find("C1"), nullptr);
}

TEST(TablesTest, EveryStepOfTheSampleDataHasItsNumberAndStatus) {
    const Tables tables = Tables::Load("build/assets");
    // Generic because the rows of the four tables are of different types; each only needs an id, a
    // power and values. The trace adds the row's id to a failure.
    const auto check = [&](const auto& row) {
        SCOPED_TRACE(row.id);
        const Stars* numbers[] = {&row.values.number1, &row.values.number2, &row.values.duration};
        for (const Step& step : std::array{row.power.start, row.power.then} | std::views::join) {
            // The step's amount is used as an index, so the order of the numbers array must follow
            // the values of that enumeration. For a Transform step the lookup is skipped.
            EXPECT_TRUE(step.effect == Effect::Transform || !numbers[static_cast<int>(step.amount)]->empty());
            EXPECT_TRUE(step.effect != Effect::Buff || tables.buffs.Find(step.status));
            EXPECT_TRUE(step.effect != Effect::Mark || tables.marks.Find(step.status));
        }
        EXPECT_TRUE(row.power.on != Trigger::Timer || !row.values.cooldown.empty());
        EXPECT_TRUE(row.power.on != Trigger::LowHealth || !row.values.threshold.empty());
    };
    std::ranges::for_each(tables.cards, check);
    std::ranges::for_each(tables.skills, check);
    std::ranges::for_each(tables.genres, check);
    std::ranges::for_each(tables.equipment, check);
}

TEST(TablesTest, BadInputIsRefused) {
    EXPECT_THAT([] { Tables::Load("no such folder"); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("\"hero\"")));
    EXPECT_ANY_THROW(Message("\x0a\x05hi"));
    // Either the constructor or the read may throw here, and an exception of any type will do.
    EXPECT_ANY_THROW(Message("\x08\x01").Text(1));
    EXPECT_ANY_THROW(Message("\x08\x63").Choice<Effect>(1));
}

}  // namespace
}  // namespace Yoln::Servers
