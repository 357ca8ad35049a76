/*
 * Sells fragments, chest tickets, passes and gold, and raises heroes and cards by a level. Most
 * shop requests go through TodaysShop, which starts a new day's stock and counters before anything
 * is read or bought. Purchases often mark the goods as bought before charging, or charge before
 * the last check; this works because an exception drops every change of the request.
 */
#include <nlohmann/json.hpp>

#include "servers/accounts/Chests.h"
#include "servers/accounts/Progress.h"
#include "servers/accounts/Tasks.h"
#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr const char* kGoldPassRow = "1";
constexpr const char* kSeasonPassRow = "10";
constexpr int kRefreshPriceStep = 2000;
constexpr int kFirstTicketPrice = 4000;
constexpr int kTicketPriceStep = 2000;

/// What each pick of the day offers. The first is free.
struct Pick {
    // Takes a hero's fragments if the account has a hero to offer; otherwise DealPicks uses a
    // card.
    bool hero;
    int fragments;
    int price;
};
constexpr std::array<Pick, 6> kPicks{
    {{false, 3, 0}, {false, 5, 1000}, {false, 10, 1800}, {false, 20, 3200}, {true, 2, 3000}, {true, 5, 7000}}};

/// A star level's price in fragments, and the main-line points that reaching it gives.
struct Upgrade {
    int fragments;
    int points;
};
/// By the level left behind; a hero at level 0 is not owned yet.
constexpr std::array<Upgrade, 4> kHeroUpgrades{{{80, 0}, {5, 100}, {20, 400}, {80, 900}}};
constexpr std::array<Upgrade, 6> kCardUpgrades{{{5, 0}, {5, 100}, {10, 150}, {15, 200}, {20, 250}, {25, 300}}};

// Fills the day's slots from two pools, the unlocked cards and the heroes that are owned. On a
// fresh shop it deals all the picks; on a refresh it keeps the first slot, bought or not, and
// replaces the rest.
void DealPicks(Call& call) {
    Account& account = call.account;
    std::vector<std::string> cards;
    std::vector<std::string> heroes;
    for (const CardRow* card : UnlockedCards(call.tables, account)) cards.push_back(card->id);
    for (const auto& [id, hero] : account.heroes) {
        // Level 0 is a hero with fragments at most, not one that the player owns.
        if (hero.level > 0) heroes.push_back(id);
    }

    auto& slots = account.shop.slots;
    // The free pick is one a day, however often the others are dealt.
    slots.resize(std::min<std::size_t>(slots.size(), 1));
    // The picks to deal start after the slots that were kept: one kept slot leaves the five that
    // cost gold.
    for (const Pick& pick : kPicks | std::views::drop(slots.size())) {
        // With a single owned hero, the first hero pick empties that pool and the second one falls
        // back to a card.
        auto& stock = pick.hero && !heroes.empty() ? heroes : cards;
        slots.push_back({call.world.random.Pick(stock), pick.fragments, pick.price});
        // Removing the id from its pool keeps one deal from drawing the same fragments twice.
        std::erase(stock, slots.back().id);
    }
}

/// The account's shop, turned over to today.
ShopState& TodaysShop(Call& call) {
    ShopState& shop = call.account.shop;
    if (shop.day != call.world.DayStart() || shop.slots.empty()) {
        // Only the gold pass and the record of purchased packs outlive the day. Every field not
        // named here starts over, among them the refreshes, the ticket packs and the claim of the
        // day's gold.
        shop = {.day = call.world.DayStart(), .goldPassUntil = shop.goldPassUntil, .purchased = shop.purchased};
        DealPicks(call);
    }
    return shop;
}

const ShopRow& Pay(Call& call, const std::string& rowId) {
    const ShopRow& row = call.tables.shop.Get(rowId);
    // The coupons go before the callers have checked what kind of row it is, so those checks must
    // throw to undo the payment.
    Charge(call.account, {ItemId::kCoupon, row.cost});
    return row;
}

void Extend(UnixSeconds& until, const World& world, int days) {
    // Time still running is kept: with 10 days left, 30 more end 40 days from now. After expiry
    // the count starts from now.
    until = std::max(until, world.NowSeconds()) + days * kSecondsPerDay;
}

Json ShopAndUser(const Call& call) {
    return {{"user_shop", ShopForm(call.account)}, {"user", UserForm(call.account)}};
}

const char* CollectionKey(const std::string& id) {
    return IsHeroId(id) ? "hero" : "skill";
}

Json Raise(Call& call, const std::string& id, Collected& owned, std::span<const Upgrade> upgrades) {
    // The request names the level it wants, so a repeated one no longer fits and is refused
    // instead of being paid twice. At the top level there is no further row, and the bound refuses
    // that too.
    Require(call.Int("to_level") == owned.level + 1 && owned.level < std::ssize(upgrades), "not the next level");
    // The old level picks the row while the increment raises it: a hero going from 1 to 2 pays 5
    // fragments and earns 100 points.
    const Upgrade& upgrade = upgrades[owned.level++];
    Charge(call.account, {id, upgrade.fragments});
    AddPoints(call.tables, call.account, upgrade.points);
    return {{"user", UserForm(call.account)},
            {CollectionKey(id), CollectedForm(call.account, id)},
            {"battle", BattleForm(call)}};
}

}  // namespace

Json Endpoints::UpgradeHero(Call& call) {
    const std::string id = call.Text("hero_id");
    // The deed is recorded before the upgrade is known to succeed; if Raise throws, the progress
    // is dropped with the rest.
    Record(call.world, call.account, {TaskAction::UpgradeHero});
    return Raise(call, id, call.account.heroes.at(id), kHeroUpgrades);
}

Json Endpoints::UpgradeSkill(Call& call) {
    const std::string id = call.Text("skill_id");
    Record(call.world, call.account, {TaskAction::UpgradeSkill});
    // The second deed carries the level to be reached, for tasks that ask for a certain level
    // rather than for a number of upgrades.
    Record(call.world, call.account, {.action = TaskAction::CardLevel, .measure = call.Int("to_level")});
    return Raise(call, id, call.account.cards.at(id), kCardUpgrades);
}

Json Endpoints::GetUserShopInfo(Call& call) {
    TodaysShop(call);
    return {{"user_shop", ShopForm(call.account)}};
}

Json Endpoints::BuyBoxTicket(Call& call) {
    const std::string type = call.Text("type");
    Require(type == "0" || type == "1", "no such pack of tickets");
    ShopState& shop = TodaysShop(call);
    const int tickets = type == "0" ? 1 : 3;
    int& bought = type == "0" ? shop.oneTicketPacks : shop.threeTicketPacks;
    // The price per ticket rises with each pack bought that day, counted separately for the two
    // sizes: a single ticket costs 4000, then 6000; a pack of three costs 12000, then 18000.
    Charge(call.account, {ItemId::kGold, tickets * (kFirstTicketPrice + kTicketPriceStep * bought++)});
    Grant(call.account, Reward{ItemId::kChestTicket, tickets});
    return {{"user_shop", ShopForm(call.account)}};
}

Json Endpoints::BuyCard(Call& call) {
    // Yesterday's picks are not replaced behind the player's back: what was seen is what is bought.
    ShopSlot& slot = call.account.shop.slots.at(static_cast<std::size_t>(std::stoi(call.Text("index"))) - 1);
    Require(!std::exchange(slot.bought, true), "the pick is bought already");
    Charge(call.account, {ItemId::kGold, slot.price});
    Grant(call.account, Reward{slot.id, slot.count});
    return {{CollectionKey(slot.id), CollectedForm(call.account, slot.id)}, {"user_shop", ShopForm(call.account)}};
}

Json Endpoints::RefreshCard(Call& call) {
    // The count is raised before it is multiplied, so the first refresh costs 2000 and the second
    // 4000. TodaysShop has to come first, or a new day would go on from yesterday's count.
    Charge(call.account, {ItemId::kGold, kRefreshPriceStep * ++TodaysShop(call).refreshes});
    DealPicks(call);
    return {{"user_shop", ShopForm(call.account)}};
}

Json Endpoints::GetMoneyPassReward(Call& call) {
    ShopState& shop = TodaysShop(call);
    Require(call.world.NowSeconds() < shop.goldPassUntil, "the gold pass is not running");
    Require(!std::exchange(shop.goldPassClaimed, true), "today's gold is claimed already");
    // The row's second reward is the daily one; the first is granted once, by BuyPass.
    Grant(call.account, call.tables.shop.Get(kGoldPassRow).rewards.at(1));
    return {{"user_shop", ShopForm(call.account)}};
}

Json Endpoints::BuyPass(Call& call) {
    ShopState& shop = TodaysShop(call);
    if (call.Text("type") == "money") {
        const ShopRow& row = Pay(call, kGoldPassRow);
        Extend(shop.goldPassUntil, call.world, row.days);
        Grant(call.account, row.rewards.at(0));
    } else {
        Require(call.Text("type") == "season", "no such pass");
        // The flag is set before the payment and falls back with it if Pay throws.
        Require(!std::exchange(call.account.season.passPaid, true), "the pass is bought already");
        Pay(call, kSeasonPassRow);
    }
    return ShopAndUser(call);
}

Json Endpoints::BuyShopItem(Call& call) {
    const ShopRow& row = Pay(call, call.Text("id"));
    // The client names the row, so its shape is checked: no days and exactly one reward. That
    // keeps passes and privilege cards out of this endpoint.
    Require(row.days == 0 && row.rewards.size() == 1, "not a pack of gold");
    // insert reports whether the row is new to the set. A pack of 500 gives 1000 the first time
    // and 500 from then on, also on later days, as the set survives the turn of the day.
    const bool first = TodaysShop(call).purchased.insert(row.id).second;
    Grant(call.account, Reward{row.rewards[0].id, row.rewards[0].count * (first ? 2 : 1)});
    return ShopAndUser(call);
}

Json Endpoints::BuyPrivilege(Call& call) {
    const ShopRow& row = Pay(call, call.Text("id"));
    // A privilege card is the opposite of a pack of gold: it has days to add and no reward to
    // grant.
    Require(row.days > 0 && row.rewards.empty(), "not a privilege card");
    Extend(call.account.vipUntil, call.world, row.days);
    return {{"user", UserForm(call.account)}};
}

}  // namespace Yoln::Servers
