/*
 * Answers one page of a region's crown ladder, made of invented rivals and the stored players.
 * GetRanking builds and sorts the full list on each request and then cuts out the page, so the
 * ranks run on from page to page.
 */
#include <nlohmann/json.hpp>

#include "servers/api/Endpoints.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr int kRowsPerPage = 20;
constexpr int kRivalsInAll = 200;
constexpr int kRivalsInDistrict = 33;

constexpr std::array kEpithets{"追风的", "沉默的", "勇敢的", "迷路的", "爱笑的",
                               "贪睡的", "无敌的", "路过的", "孤独的", "幸运的"};
constexpr std::array kNames{"小狐狸", "剑客", "老船长", "熊猫", "书生", "猎手",
                            "团子",   "旅人", "小师妹", "铁匠", "海豚"};

struct Row {
    std::string userId;
    std::string nick;
    std::string avatar;
    int crown = 0;
    int changes = 0;
};

/// Made-up players, the same for a region on every call, so that a lone player has a ladder to climb.
std::vector<Row> Rivals(const Tables& tables, const std::string& region) {
    const bool all = region == "all";
    const int count = all ? kRivalsInAll : kRivalsInDistrict;
    // The strongest rival is measured by the highest tier mark: with a mark of 1000 the limit is
    // 1200 for "all" and 800 for a district. Multiplying before dividing keeps the fraction from
    // being lost to integer division.
    const int best = std::ranges::max(tables.tiers, {}, &TierRow::mark).mark * (all ? 6 : 4) / 5;
    // Every draw below comes from this one seeded generator, so an added or reordered draw changes
    // the rivals after it.
    Random random(std::hash<std::string>()(region));
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        // Each rival gets a band of its own, falling from near 1 towards 0. Squaring it below
        // thins out the top: half-way down, 0.5 leaves a quarter of the best.
        const double standing = 1 - (i + random.Fraction()) / count;
        rows.push_back({"rival_" + std::to_string(i), std::string(random.Pick(kEpithets)) + random.Pick(kNames),
                        random.Pick(tables.heroes).icon, static_cast<int>(best * standing * standing),
                        random.Between(-3, 3)});
    }
    return rows;
}

}  // namespace

Json Endpoints::GetRanking(Call& call) {
    const std::string region = call.Text("adCode");
    const int page = call.Int("page");
    Require(page >= 1, "no such page");

    std::vector<Row> rows = Rivals(call.tables, region);
    for (const Account& player : call.world.accounts.All()) {
        // Negative crowns mean that the rank tiers are still locked, so such a player has no place
        // on the ladder.
        if (player.standing.crown < 0 || (region != "all" && region != player.standing.district)) continue;
        rows.push_back({player.userId, player.nick, player.avatar, player.standing.crown});
    }
    // The stable sort puts rivals before players with equal crowns, as they were added first, and
    // keeps ties from changing places between pages.
    std::ranges::stable_sort(rows, std::greater(), &Row::crown);

    Json rank = Json::object();
    // The wider type matters for a huge page number, whose product with the page size would
    // overflow an int.
    const auto first = std::int64_t{page - 1} * kRowsPerPage;
    // Page 3 covers the indices 40 to 59, which are sent as ranks "41" to "60". A page beyond the
    // end gives an empty object, not an error.
    for (auto index = first; index < std::min(first + kRowsPerPage, std::ssize(rows)); ++index) {
        const Row& row = rows[index];
        rank[std::to_string(index + 1)] = {row.userId, row.nick, row.avatar, row.crown, row.changes};
    }
    return {{"time", call.world.NowSeconds()}, {"rank", rank}};
}

}  // namespace Yoln::Servers
