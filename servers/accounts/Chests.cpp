/*
 * Rolls chests and credits table rewards. `GrantRewards` separates plain items from chests, has
 * `RollChest` fill a box for each chest, and credits the boxes only after the last roll.
 * `RollChest` leaves the account unchanged: it reads the unlocked room and the heroes, and draws
 * from `world.random`.
 */
#include "servers/accounts/Chests.h"

#include <fmt/format.h>

#include "servers/tables/Queries.h"

namespace Yoln::Servers {
namespace {

/// By quality.
constexpr std::array<std::string_view, 4> kChestItems{"I4", "I5", "I6", "I7"};
constexpr int kBestQuality = kChestItems.size() - 1;
/// The opening screen animates no more than this.
constexpr int kMaxStrikes = 10;
constexpr int kRewardChestStrikes = 3;

constexpr double kQualityChance = 0.3;
// Tried only when the quality did not rise. Below the best quality a strike thus upgrades it in
// 30% of cases, raises the count in 52.5% (0.7 * 0.75) and does nothing in 17.5%.
constexpr double kGrowthChance = 0.75;
constexpr int kMaxGrowth = 2;
constexpr double kHeroChance = 0.3;

}  // namespace

std::vector<const CardRow*> UnlockedCards(const Tables& tables, const Account& account) {
    return CardsOfGenres(tables, tables.roomTypes.Get(account.standing.scene).genres);
}

Box RollChest(World& world, const Account& account, int quality, int strikes) {
    Random& random = world.random;
    Box box;
    int count = 1;
    for (int strike = 0; strike < std::min(strikes, kMaxStrikes); ++strike) {
        // Every draw has a number, because the client ignores a list of draws that is a single character.
        if (quality < kBestQuality && random.Chance(kQualityChance)) {
            box.draws.push_back(fmt::format("q{}", ++quality));
        } else if (random.Chance(kGrowthChance)) {
            const int growth = random.Between(1, kMaxGrowth);
            box.draws.push_back(fmt::format("a{}", growth));
            count += growth;
        } else {
            box.draws.emplace_back("n0");
        }
    }
    // Quality 1 with the draws "q2", "a2", "n0" ends at quality 2 and count 3: three cards are
    // asked for, with 3 fragments each.
    for (const CardRow* card : random.Sample(UnlockedCards(world.tables, account), quality + 1)) {
        box.items.push_back({card->id, count});
    }
    // The hero takes the first card's place and keeps its count. Heroes known only by their
    // fragments can be picked too.
    if (quality == kBestQuality || random.Chance(kHeroChance)) box.items.at(0).id = random.Pick(account.heroes).first;
    return box;
}

std::vector<Box> GrantRewards(World& world, Account& account, const std::vector<Reward>& rewards) {
    std::vector<Box> boxes(1);
    for (const Reward& reward : rewards) {
        // An id that is no chest gives the end position, 4, which is above `kBestQuality` and
        // marks a plain reward.
        const int quality = static_cast<int>(std::ranges::find(kChestItems, reward.id) - kChestItems.begin());
        if (quality > kBestQuality) {
            boxes.front().items.push_back(reward);
            continue;
        }
        for (int chest = 0; chest < reward.count; ++chest) {
            boxes.push_back(RollChest(world, account, quality, kRewardChestStrikes + quality));
        }
    }
    std::erase_if(boxes, [](const Box& box) { return box.items.empty(); });
    for (const Box& box : boxes) Grant(account, box);
    return boxes;
}

}  // namespace Yoln::Servers
