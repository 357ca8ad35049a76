/*
 * Checks the clock that follows a time given by the server, the texts made from durations, and the
 * rules by which a notice is kept or dropped. The device clock stands at noon of 2 March 2026, and
 * the expected date and the limits of the notices are written against that moment.
 */
#include "core/util/TimeHelper.h"

#include "core/notices/BulletinMgr.h"
#include "core/settings/GameConfig.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace TimeHelper;
using Json = nlohmann::ordered_json;

using ServerClock = EngineTest;

TEST_F(ServerClock, FollowsOnlyAReadableTime) {
    const std::int64_t device = TimestampSeconds();
    TimestampSyncFromRemote({{"time", std::to_string(device + 100)}});
    // A reply without the member, with text that is no number, with null, with a huge number or
    // with no object at all must leave the 100 seconds in force and not set them back to zero.
    for (const char* reply : {R"({})", R"({"time": "soon"})", R"({"time": null})", R"({"time": 9e18})", "[]"}) {
        TimestampSyncFromRemote(Json::parse(reply));
        EXPECT_EQ(TimestampSeconds(), device + 100) << reply;
    }
    // A part of a second counts as a whole one: 1001 ms ahead gives 2.
    EXPECT_EQ(TimeDiffSecondFromNowByMilliseconds(Timestamp() + 1001), 2);
    // The offset moves the day's end along with the present, so a full 12 hours remain although
    // the synced clock reads 12:01:40.
    EXPECT_EQ(GetNextDayUnixTimeSeconds() - TimestampSeconds(), 12 * 3600);
    EXPECT_EQ(FormatDateTime(DateTimeExt::SyncForServer(LocalNow()), "%F %T"), "2026-03-02 12:01:40");
}

TEST(Durations, AreWrittenInTheirLargestUnits) {
    EXPECT_EQ(FormatSeconds(59), "00:59");
    EXPECT_EQ(FormatSeconds(25 * 3600 + 125), "25:02:05");
    EXPECT_EQ(FormatTimeDiffBySeconds(25 * 3600), "1天1时");
    EXPECT_EQ(FormatTimeDiffBySeconds(59), "0分59秒");
    EXPECT_EQ(FormatTimeDiffBySeconds3(3600), "1时0分0秒");
    EXPECT_EQ(FormatTimeDiffBySeconds3(59), "59秒");
}

using Notices = EngineTest;

TEST_F(Notices, KeepOnlyThoseThatAreWellFormedAndCurrent) {
    GameConfig::Instance().BuildCode = "35";
    // Changes to a notice that is valid as it stands, and whether it is still kept. An end at
    // exactly noon still passes; code 35 equals the build and passes, 34 is below it and fails.
    const std::pair<Json, bool> cases[] = {
        {Json::object(), true},
        {{{"code", "35"}, {"canBeClosed", "FALSE"}, {"start", "2026/3/2"}}, true},
        {{{"end", "2026-03-02 12:00:00"}}, true},
        {{{"end", "2026-03-02 11:59:59"}}, false},
        {{{"start", "2026-03-02 12:00:01"}}, false},
        {{{"code", 34}}, false},
        {{{"code", "many"}}, false},
        {{{"start", "2026-02-30"}}, false},
        {{{"canBeClosed", "maybe"}}, false},
    };
    for (const auto& [changes, kept] : cases) {
        Json notice = {{"start", "2026-01-01 00:00"},
                       {"end", "2027-01-01T00:00:00"},
                       {"code", 99},
                       {"canBeClosed", true},
                       {"title", "t"},
                       {"image", ""},
                       {"content", "c"}};
        notice.update(changes);
        // The stray 7 has to be skipped without costing the notice beside it.
        EXPECT_EQ(BulletinMgr::ParseCurrent(Json::array({7, notice}).dump()).value().size(), kept ? 1u : 0u) << changes;
    }
    EXPECT_FALSE(BulletinMgr::ParseCurrent("<html>"));
    // Each member of an ordered object is found by a linear search: a notice this wide would hold the frame for
    // minutes.
    std::string wide = R"([{"code": 99)";
    for (int member = 0; member < 100'000; ++member) wide += ", \"x" + std::to_string(member) + "\": 0";
    EXPECT_FALSE(BulletinMgr::ParseCurrent(wide + "}]"));
}

}  // namespace
}  // namespace Yoln::Testing
