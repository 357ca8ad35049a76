/*
 * Sends the shop requests and, once the server has agreed, applies the purchase to the account
 * kept in `DataMgr`: gold, items, cards, the shop record and the user record. The handlers read
 * the parts of the reply they need before they store any, so an unreadable reply leaves the
 * account untouched. They capture by value, because they run after the requesting method has
 * returned. The methods that hand a plain `Done` to `PostGame` run it after a failure as well, so
 * it tells that the exchange is over, not that it worked.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/Item.h"
#include "core/config/records/Shop.h"
#include "net/Saturating.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/api/Envelope.h"

namespace Yoln {

using Envelope::PostGame;
using JsonDataExtsions::CastAsOrNull;

namespace {

/// The shop row whose first reward comes with buying the gold pass, and whose second can then be claimed daily.
constexpr const char* kGoldPassRow = "1";

// An empty reward is skipped, so callers can pass a lookup's result without testing it.
void Credit(const std::optional<ItemVO>& reward) {
    if (reward) DataMgr::Instance().ChangeUserItem(*reward);
}

// Index 0 is credited by `buyPass` when the pass is bought, index 1 by `getMoneyPassReward` for a
// daily claim. Without the row in the tables nothing is credited.
void CreditGoldPass(int rewardIndex) {
    if (const auto* row = ConfigMgr::Instance().Get<Shop>(kGoldPassRow)) Credit(row->GetReward(rewardIndex));
}

// Takes the price as a positive number: 300 becomes an item change of -300 gold. The sign is
// turned while the amount is still 64 bits wide, and `Saturate` narrows it afterwards.
void SpendGold(std::int64_t amount) {
    DataMgr::Instance().ChangeUserItem({Item::Gold, Saturate(-amount)});
}

MallVOPtr ReadShop(const Json& data) {
    return CastAsOrNull<MallVO>(data, "user_shop");
}

// A reply without a shop keeps the stored one instead of clearing it.
void StoreShop(const MallVOPtr& shop) {
    if (shop) DataMgr::Instance().mallData = shop;
}

/// The handler of both upgrades; the reply's member `key` is the upgraded record.
template <class Record>
Envelope::Handler Upgraded(const char* key, void (DataMgr::*add)(const std::shared_ptr<Record>&),
                           APIMgr::Callback<std::shared_ptr<Record>> finished) {
    // `key` is captured as a bare pointer, so it must outlive the exchange; both callers pass a
    // string literal.
    return [=](const Json& data) {
        const auto record = CastAsOrNull<Record>(data, key);
        DataMgr& store = DataMgr::Instance();
        // The user and battle records are mapped as arguments, before the call starts, so a throw
        // from either of them comes before the first store.
        store.StoreUserAndBattle(
            {.user = CastAsOrNull<UserInfoVO>(data, "user"), .battle = CastAsOrNull<HomeBattleVO>(data, "battle")});
        if (record) (store.*add)(record);
        // The record may be null here, when the reply has no such member. The callback then gets
        // the same null as after a failure, although the user and battle records were stored.
        Notify(finished, record);
        store.AnnounceBox();
    };
}

}  // namespace

void APIMgr::UpgradeHero(const std::string& hero_id, int to_level, Callback<HomeHeroVOPtr> finished) {
    PostGame("upgradeHero", {{"hero_id", hero_id}, {"to_level", to_level}},
             Upgraded("hero", &DataMgr::AddHeroCard, finished), [finished] { Notify(finished, nullptr); });
}

void APIMgr::UpgradeSkill(const std::string& skill_id, int to_level, Callback<HomeSkillVOPtr> finished) {
    PostGame("upgradeSkill", {{"skill_id", skill_id}, {"to_level", to_level}},
             Upgraded("skill", &DataMgr::AddSkillCard, finished), [finished] { Notify(finished, nullptr); });
}

void APIMgr::getUserShopInfo(Done onFinished) {
    const auto succeeded = [onFinished](const Json& data) {
        StoreShop(ReadShop(data));
        Notify(onFinished);
    };
    PostGame("getUserShopInfo", {}, succeeded, onFinished);
}

void APIMgr::buyBoxTicket(const Shop& shop, Done onFinished) {
    // The cost and the reward are copied now, because the reference to the shop row need not be
    // valid when the reply arrives.
    const auto succeeded = [cost = shop.cost, tickets = shop.Reward1(), onFinished](const Json& data) {
        StoreShop(ReadShop(data));
        SpendGold(cost);
        // Just the count is taken from the row's reward; the item credited is a chest ticket
        // whatever id the row names.
        if (tickets) Credit(ItemVO{Item::ChestTicket, tickets->Count});
        Notify(onFinished);
    };
    PostGame("buyBoxTicket", {{"type", shop.id}}, succeeded, onFinished);
}

void APIMgr::buyCard(const std::string& index, Done onFinished) {
    // The price is looked up before the request, because the reply's shop replaces `mallData` and
    // may list other cards. With no shop loaded, or no card at that position, it stays 0 and no
    // gold is deducted.
    int price = 0;
    if (const MallVOPtr& shop = DataMgr::Instance().mallData) {
        const auto slot = std::ranges::find(shop->card_list, index, &MallCardVO::pos);
        if (slot != shop->card_list.end()) price = slot->price;
    }
    const auto succeeded = [price, onFinished](const Json& data) {
        // Both cards are read before the shop is stored, so that an unreadable card cannot leave a
        // half-applied purchase.
        const auto hero = CastAsOrNull<HomeHeroVO>(data, "hero");
        const auto skill = CastAsOrNull<HomeSkillVO>(data, "skill");
        StoreShop(ReadShop(data));
        if (hero) DataMgr::Instance().AddHeroCard(hero);
        if (skill) DataMgr::Instance().AddSkillCard(skill);
        SpendGold(price);
        Notify(onFinished);
        DataMgr::AnnounceChange();
    };
    PostGame("buyCard", {{"index", index}}, succeeded, onFinished);
}

void APIMgr::refreshCard(Done onFinished) {
    const auto succeeded = [onFinished](const Json& data) {
        const MallVOPtr shop = ReadShop(data);
        StoreShop(shop);
        // The price follows the refresh counter in the reply's shop, not the one stored before. A
        // reply without a shop deducts nothing.
        if (shop) SpendGold(MallVO::RefreshPrice(shop->refresh_card_num));
        Notify(onFinished);
    };
    PostGame("refreshCard", {}, succeeded, onFinished);
}

void APIMgr::getMoneyPassReward(Done onFinished) {
    const auto succeeded = [onFinished](const Json&) {
        // The reply's data is not read here, so the pass status and the reward are set from what
        // the client knows.
        DataMgr::Instance().EnsureMallData().pass_status = 1;
        CreditGoldPass(1);
        Notify(onFinished);
    };
    PostGame("getMoneyPassReward", {}, succeeded, onFinished);
}

void APIMgr::buyPass(bool isMoneyType, Done onFinished) {
    const auto succeeded = [isMoneyType, onFinished](const Json& data) {
        const auto user = CastAsOrNull<UserInfoVO>(data, "user");
        // The season kind changes nothing but the user record. For the money kind the reward is
        // credited before `SetUserInfo`, so that the server's record has the last word.
        if (isMoneyType) {
            StoreShop(ReadShop(data));
            CreditGoldPass(0);
        }
        DataMgr::Instance().SetUserInfo(user);
        // A paid pass makes the paid rewards of the levels reached claimable, which the badges count.
        DataMgr::AnnounceChange();
        Notify(onFinished);
    };
    PostGame("buyPass", {{"type", isMoneyType ? "money" : "season"}}, succeeded, onFinished);
}

void APIMgr::buyShopItem(const Shop& item, Done onFinished) {
    const auto succeeded = [id = item.id, listed = item.Reward1(), onFinished](const Json& data) {
        const auto user = CastAsOrNull<UserInfoVO>(data, "user");
        const MallVOPtr shop = ReadShop(data);
        DataMgr& store = DataMgr::Instance();
        std::optional<ItemVO> reward = listed;
        // The first purchase of a row doubles its reward: a listed count of 60 is credited as 120.
        // This must be asked before the mark is set below, which records the purchase as made.
        if (reward && store.IsFirstMallBuyGold(id)) reward->Count *= 2;
        Credit(reward);
        store.MarkFirstMallBuyGold(id, true);
        StoreShop(shop);
        store.SetUserInfo(user);
        Notify(onFinished);
        DataMgr::AnnounceChange();
    };
    PostGame("buyShopItem", {{"id", item.id}}, succeeded, onFinished);
}

void APIMgr::buyPrivilege(const Shop& item, Done onFinished) {
    // This reply comes already mapped to `ApiResponseData`, and no failure callback is passed
    // along, unlike in the methods that use `PostGame`.
    const auto succeeded = [onFinished](const ApiResponseData& data) {
        DataMgr::Instance().SetUserInfo(data.user);
        Notify(onFinished);
    };
    RequestHttpAPI(Envelope::GamePath("buyPrivilege"), Envelope::GameBody({{"id", item.id}}), succeeded);
}

}  // namespace Yoln
