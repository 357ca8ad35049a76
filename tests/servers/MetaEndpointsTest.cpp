/*
 * Calls the account server's endpoints for one veteran and checks rewards, prices, daily resets
 * and rankings. Api is used where a call should succeed, and Refuses where the answer itself is
 * the question. What a call did to the account is read back through Stored. Days pass by moving
 * the shared clock on.
 */
#include <nlohmann/json.hpp>

#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

class MetaEndpointsTest : public ServersTest {
protected:
    // Returns a copy, so an account taken before some requests can be compared with the one stored
    // after them.
    Account Stored() { return servers.AccountOf(user); }
    // The code in a reply is text, and whatever differs from "200" counts as a refusal. The
    // default body is an empty object, since a default Json would be null.
    bool Refuses(const std::string& endpoint, const Json& body = Json::object()) {
        return Post(user, endpoint, body).at("code") != "200";
    }

    // Base classes are constructed before members, so the servers are there when this account is
    // added.
    const std::string user = servers.AddVeteran("veteran");
};

TEST_F(MetaEndpointsTest, EveryClaimIsGrantedOnceOnly) {
    // The money pass has to be bought first: without it getMoneyPassReward is refused, as the next
    // test shows.
    Api(user, "getUserShopInfo");
    Api(user, "buyPass", {{"type", "money"}});
    // The order counts. The paid reward of level 3 needs the season pass bought just before it,
    // and the free reward of the same level must not use up the paid one.
    const std::pair<const char*, Json> claims[] = {
        {"finishDailyTask", {{"pos", "a"}}},
        {"getDailyAmountReward", {{"amount", "5"}}},
        {"finishWeeklyTask", {{"week", "2"}, {"day", "1"}}},
        {"getChapterReward", {{"week", "1"}}},
        {"getPassReward", {{"level", 3}, {"pay", 0}}},
        {"buyPass", {{"type", "season"}}},
        {"getPassReward", {{"level", 3}, {"pay", 1}}},
        {"changeMailStatus", {{"data", {{"1", 2}}}}},
        {"getMoneyPassReward", Json::object()},
        {"buyCard", {{"index", "1"}}},
        {"upgradeHero", {{"hero_id", "h1"}, {"to_level", 2}}},
    };
    for (const auto& [endpoint, body] : claims) {
        EXPECT_FALSE(Refuses(endpoint, body)) << endpoint;
        EXPECT_TRUE(Refuses(endpoint, body)) << endpoint;
    }
}

TEST_F(MetaEndpointsTest, WhatIsNotEarnedIsRefusedAndCostsNothing) {
    const Account before = Stored();
    // Near twins of the claims above: the same endpoints with a task not done, a level not
    // reached, a pass not bought, or a slot that doesn't exist.
    const std::pair<const char*, Json> requests[] = {
        {"finishDailyTask", {{"pos", "b"}}},
        {"finishDailyTask", {{"pos", "z"}}},
        {"getDailyAmountReward", {{"amount", "25"}}},
        {"finishWeeklyTask", {{"week", "2"}, {"day", "0"}}},
        {"getChapterReward", {{"week", "2"}}},
        {"getPassReward", {{"level", 30}, {"pay", 0}}},
        {"getPassReward", {{"level", 3}, {"pay", 1}}},
        {"finishTask", {{"task_id", tables.mainLine.back().id}}},
        {"getMoneyPassReward", Json::object()},
        {"buyShopItem", {{"id", "8"}}},
        {"buyPrivilege", {{"id", "2"}}},
        {"upgradeHero", {{"hero_id", "h5"}, {"to_level", 2}}},
    };
    for (const auto& [endpoint, body] : requests) EXPECT_TRUE(Refuses(endpoint, body)) << endpoint << body;
    EXPECT_EQ(Stored().props, before.props);
    EXPECT_EQ(Stored().gold, before.gold);
    EXPECT_EQ(Stored().heroes.at("h5").level, 1);
}

TEST_F(MetaEndpointsTest, PricesRiseWithinADayAndTheFirstPackIsDoubled) {
    // The change is signed, so a price comes out negative and a gold pack positive.
    const auto goldFrom = [&](const std::string& endpoint, const Json& body = Json::object()) {
        const auto before = Stored().gold;
        Api(user, endpoint, body);
        return Stored().gold - before;
    };
    EXPECT_EQ(goldFrom("refreshCard"), -2000);
    EXPECT_EQ(goldFrom("refreshCard"), -4000);
    // Each repeat on one day costs more: 2000 then 4000 for a refresh, 12000 then 18000 for a
    // ticket.
    EXPECT_EQ(goldFrom("buyBoxTicket", {{"type", "1"}}), -12000);
    EXPECT_EQ(goldFrom("buyBoxTicket", {{"type", "1"}}), -18000);
    EXPECT_EQ(goldFrom("buyShopItem", {{"id", "2"}}), 12000);
    now += 24h;
    // The new day brings the refresh back to 2000 but not the doubling: the pack gave 12000 the
    // first time and gives 6000 from then on.
    EXPECT_EQ(goldFrom("buyShopItem", {{"id", "2"}}), 6000);
    EXPECT_EQ(goldFrom("refreshCard"), -2000);
}

TEST_F(MetaEndpointsTest, AClaimedDailySlotIsLockedUntilTheNextDay) {
    // Status -1 marks the slot as claimed. It can't be swapped for another task, which would allow
    // a second reward on the same day.
    EXPECT_EQ(Api(user, "finishDailyTask", {{"pos", "a"}}).at("a").at("status"), -1);
    EXPECT_TRUE(Refuses("changeDailyTask", {{"pos", "a"}}));
    now += 24h;
    EXPECT_EQ(Api(user, "getAllTask").at("daily").at(0).at("status"), 0);
}

TEST_F(MetaEndpointsTest, ARegionsRankingComesInPagesAndHoldsThePlayer) {
    std::vector<std::string> ids;
    for (const int page : {1, 2, 3}) {
        const Json data = Api(user, "getRanking", {{"page", page}, {"adCode", Stored().standing.district}});
        for (const auto& [place, row] : data.at("rank").items()) {
            ids.push_back(row.at(0));
            // Places run on from page to page. With 20 rows on the first page, the next must open
            // with "21", so a gap or a restart fails here.
            EXPECT_EQ(place, std::to_string(ids.size()));
        }
    }
    EXPECT_GT(ids.size(), 20u);
    // Missing from the list and listed twice are both wrong, so the count has to be exactly one.
    EXPECT_EQ(std::ranges::count(ids, user), 1);
}

}  // namespace
}  // namespace Yoln::Servers
