/*
 * Plays through the shop: picks, gold packs, tickets, the passes and the VIP cards. Each test
 * first writes gold and coupons into the server's account and then logs in, so the balances it
 * later expects follow from known starting values. Purchases go through a price popup or the
 * coupon payment, most then through the reward view, and are checked on the page as well as in the
 * stored account. The gold pass tests set its end time and let time pass while the page stays
 * open.
 */
#include <limits>

#include "core/config/records/Item.h"
#include "engine/ui/Image.h"
#include "meta/shop/UIBuyPassContext.h"
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using ::testing::HasSubstr;

class ShopJourney : public Journey {
protected:
    // Signs up only when there is no account yet, so a test may sign up first, change other parts
    // of the account and still come through here. The amounts replace the old balances and are set
    // before the login that loads them.
    void LogInWith(int gold, int coupons) {
        if (userId.empty()) SignUp();
        servers.ChangeAccount(userId, [=](Account& account) {
            account.gold = gold;
            account.props[Item::cashPon] = coupons;
        });
        LogIn();
        DismissNotices();
    }

    void OpenShop(int gold, int coupons) {
        LogInWith(gold, coupons);
        Tap("HomeUI/Menus/Store");
        AwaitShown("UIMallView/Picks/Pick");
    }

    void Settle(std::string_view picture) {
        Wait(0.6);
        Shot(picture);
    }

    // The page is longer than the screen, so the control is brought into view before it is tapped.
    void TapInShop(const std::string& path) {
        ScrollTo("UIMallView/" + path);
        Tap("UIMallView/" + path);
    }

    void TapOutside() { TapAt({5, 5}); }

    // Without an amount the count goes unchecked and the reward is just taken.
    void TakeReward(std::string_view amount = {}) {
        AwaitShown("UIGetItemView/Take");
        if (!amount.empty()) {
            EXPECT_EQ(TextOf("UIGetItemView/Count"), amount);
        }
        Tap("UIGetItemView/Take");
    }

    /// On the page and on the server.
    void ExpectGold(int gold) {
        // The page is awaited, but the server is read only once, so its balance must be settled by
        // the time the page shows the new one.
        Await([&] { return TextOf("UIMallView/Top/Gold") == std::to_string(gold); });
        EXPECT_EQ(StoredAccount().gold, gold);
    }

    static std::string LitTab() {
        for (const auto& tab : Find("UIMallView/Tabs")->Children()) {
            // The lit tab is told by a red channel of exactly 1; if no tab has it, the name
            // returned is empty.
            if (tab->Get<Image>().GetColor().r == 1) return tab->name;
        }
        return {};
    }
};

TEST_F(ShopJourney, TabsScrollThePageAndFollowIt) {
    OpenShop(20000, 0);
    Settle("shop");
    EXPECT_EQ(LitTab(), "VipTab");
    for (const auto& [tab, section] :
         {std::pair{"TicketsTab", "Tickets"}, {"GoldTab", "Pass"}, {"PicksTab", "Picks"}}) {
        Tap(std::string("UIMallView/") + tab);
        Settle(std::string("shop-") + section);
        EXPECT_EQ(LitTab(), tab);
        EXPECT_TRUE(IsShown(std::string("UIMallView/") + section));
        EXPECT_FALSE(IsShown("UIMallView/Vip/Month/Name"));
    }
    // No tab is tapped here: dragging from the picks back to the gold section has to move the
    // light by itself.
    Drag("UIMallView/List", {0, 300});
    EXPECT_EQ(LitTab(), "GoldTab");
}

TEST_F(ShopJourney, PicksAreTakenBoughtAndRefreshed) {
    OpenShop(20000, 0);
    Tap("UIMallView/Pick[0]");
    Settle("cost-free");
    EXPECT_EQ(TextOf("UICostPopView/Confirm"), "免 费");
    Tap("UICostPopView/Confirm");
    TakeReward();
    Await([] { return TextOf("UIMallView/Pick[0]/Price") == "  已领取"; });
    EXPECT_TRUE(StoredAccount().shop.slots[0].bought);
    Tap("UIMallView/Pick[0]");
    Wait(0.5);
    EXPECT_FALSE(IsShown("UICostPopView"));

    // The smallest paid pick is a hero's. Refused, it stays on sale.
    servers.RefuseNext("buyCard");
    // The same steps twice. The first purchase is refused, so the gold stays at 20000; the second
    // goes through for 3000 and leaves 17000.
    for (const int gold : {20000, 17000}) {
        Tap("UIMallView/Pick[1]");
        Settle("cost-hero");
        Tap("UICostPopView/Confirm");
        TakeReward();
        ExpectGold(gold);
    }
    EXPECT_EQ(TextOf("UIMallView/Pick[1]/Price"), "  已购买");
    Settle("shop-bought");

    Tap("UIMallView/Refresh");
    Settle("cost-refresh");
    EXPECT_THAT(TextOf("UICostPopView/Notice"), HasSubstr("亦或等待11时59分"));
    Tap("UICostPopView/Confirm");
    // The refresh took 2000 of the 17000 and the next one costs 4000. The pick bought before is
    // for sale again at 3000.
    ExpectGold(15000);
    EXPECT_EQ(TextOf("UIMallView/Refresh"), "4000");
    EXPECT_EQ(TextOf("UIMallView/Pick[1]/Price"), "3000");

    // Midnight ends the offer and deals new picks.
    Tap("UIMallView/Pick[1]");
    AwaitShown("UICostPopView");
    // The notice gave 11 hours and 59 minutes to go, so twelve hours more carry the clock past
    // midnight while the popup is open.
    clock.startsAtMilliseconds += 12 * 3'600'000;
    Await([] { return !IsShown("UICostPopView") && TextOf("UIMallView/Pick[0]/Price") == " 免 费"; });
}

TEST_F(ShopJourney, AHeroOfAnAbsurdLevelIsOfferedAsAnyOther) {
    SignUp();
    servers.ChangeAccount(userId, [](Account& account) {
        // At the largest int, adding even one to the level would overflow, so the offer must come
        // up without relying on such a sum.
        for (auto& [id, hero] : account.heroes) hero.level = std::numeric_limits<int>::max();
    });
    OpenShop(20000, 0);
    Tap("UIMallView/Pick[1]");
    AwaitShown("UICostPopView/Confirm");
}

TEST_F(ShopJourney, CouponsBuyGoldThePassAndAVipCard) {
    // The 72 coupons pay for two packs, the gold pass and the monthly card with none left over,
    // which the last two checks confirm.
    OpenShop(0, 72);
    // The first pack brings 12000 and the second 6000, so the balance goes from 0 to 12000 and
    // then to 18000.
    for (const auto& [amount, gold] : {std::pair{"+12000", 12000}, {"+6000", 18000}}) {
        TapInShop("Pack[0]");
        Settle("coupons");
        Tap("UICashPonView/Pay");
        TakeReward(amount);
        ExpectGold(gold);
    }

    TapInShop("Pass/Faq");
    Settle("pass-faq");
    EXPECT_THAT(TextOf("UIMallView/PassFaq/Text"), HasSubstr("一共可领取180000金币"));
    TapOutside();
    TapInShop("Pass/Buy");
    Tap("UICashPonView/Pay");
    TakeReward("+30000");
    // 18000 and the pass's 30000 make 48000; the day's claim of 5000 then makes 53000.
    ExpectGold(48000);
    Settle("pass-active");
    Tap("UIMallView/Pass/Claim");
    TakeReward("+5000");
    ExpectGold(53000);
    Settle("gold-pass-claimed");
    Tap("UIMallView/Pass/Claim");
    Wait(0.5);
    // The second tap must not even reach the server, so the count stays at the one claim that
    // succeeded.
    EXPECT_EQ(servers.RequestCount("getMoneyPassReward"), 1);

    TapInShop("Month/Other");
    Settle("vip-year");
    Tap("UIMallView/Year/Buy");
    Tap("UICashPonView/Pay");
    EXPECT_EQ(TextOf("UICashPonView/Due"), "268");
    // This payment does not go through: a notice says that only coupons are accepted, and the test
    // goes on to the monthly card.
    Await([] { return TextOf("ToptipManager").find("本次测试仅限使用代金券支付") != std::string::npos; });
    TapOutside();
    Tap("UIMallView/Year/Other");
    Tap("UIMallView/Month/Buy");
    Tap("UICashPonView/Pay");
    TakeReward("+30");
    Settle("vip-active");
    EXPECT_EQ(TextOf("UIMallView/Month/Term"), "特权至  2026年4月1日   续期");
    EXPECT_EQ(StoredAccount().props[Item::cashPon], 0);
    EXPECT_EQ(DataMgr::Instance().CashCoupon(), 0);
}

class GoldPassJourney : public ShopJourney {
protected:
    /// Beyond the time it takes to open the page.
    static constexpr std::int64_t kMarginSeconds = 60;

    void OpenShopWithAPassOf(std::int64_t days) {
        SignUp();
        servers.ChangeAccount(userId, [&](Account& account) {
            // The clock gives milliseconds while the pass ends at a time in seconds, hence the
            // division. The margin keeps the pass from running out while the page is still
            // opening.
            account.shop.goldPassUntil =
                clock.UnixMilliseconds() / 1000 + days * Servers::kSecondsPerDay + kMarginSeconds;
        });
        OpenShop(0, 0);
        ScrollTo("UIMallView/Pass");
    }
};

TEST_F(GoldPassJourney, ItsDaysCountDownWhileThePageIsOpen) {
    OpenShopWithAPassOf(1);
    EXPECT_EQ(TextOf("UIMallView/Pass/DaysLeft"), "仅剩1天");
    // The pass began with a day and 60 seconds. After 61 seconds less than a whole day is left,
    // and since days are rounded down the page shows 0.
    Wait(kMarginSeconds + 1);
    EXPECT_EQ(TextOf("UIMallView/Pass/DaysLeft"), "仅剩0天");
}

TEST_F(GoldPassJourney, ItEndsWhileThePageIsOpen) {
    OpenShopWithAPassOf(0);
    EXPECT_TRUE(IsShown("UIMallView/Pass/DaysLeft"));
    // With no whole day the pass had only its 60 seconds, so this wait takes it past its end.
    Wait(kMarginSeconds + 1);
    EXPECT_FALSE(IsShown("UIMallView/Pass/DaysLeft"));
    EXPECT_EQ(TextOf("UIMallView/Pass/Second/Caption"), "每日领取");
}

TEST_F(ShopJourney, TooLittleGoldLeadsThroughTheOfferAndBack) {
    OpenShop(0, 6);
    const int tickets = StoredAccount().chest.tickets;
    TapInShop("Offer[1]");
    Settle("cost-tickets");
    // Both ways out must lead back to the price popup, because the next round, and the purchase
    // after the loop, tap its Confirm again.
    for (const char* leave : {"UIAskMallView/GiveUp", "UIAskMallView/Close"}) {
        Tap("UICostPopView/Confirm");
        Settle("offer-gold");
        EXPECT_FALSE(IsShown("UICostPopView"));
        Tap(leave);
    }
    Tap("UICostPopView/Confirm");
    Tap("UIAskMallView/Pack[0]");
    Tap("UICashPonView/Pay");
    TakeReward("+12000");
    AwaitShown("UICostPopView/Confirm");
    EXPECT_EQ(TextOf("UICostPopView/Gold"), "12000");
    Tap("UICostPopView/Confirm");
    TakeReward("+3");
    // The pack's 12000 went entirely on the three tickets. The same offer then costs 18000.
    ExpectGold(0);
    EXPECT_EQ(StoredAccount().chest.tickets, tickets + 3);
    EXPECT_EQ(TextOf("UIMallView/TicketsHeader/Held"), std::to_string(tickets + 3));
    EXPECT_EQ(TextOf("UIMallView/Offer[1]/Price"), "18000");
}

TEST_F(ShopJourney, ATicketChosenInTheOfferIsStillBoughtAfterADetourForGold) {
    SignUp();
    servers.ChangeAccount(userId, [this](Account& account) {
        account.chest.tickets = 0;
        account.chest.timerStart = clock.UnixMilliseconds() / 1000;
    });
    // Logs in without opening the shop, since the battle button has to bring up the ticket offer
    // by itself.
    LogInWith(0, 6);
    Tap("UIHomeBattleView/Battle");
    AwaitShown("UIAskMallView/Offer");
    Settle("offer-tickets");
    Tap("UIAskMallView/Offer[0]");
    Tap("UICostPopView/Confirm");
    Tap("UIAskMallView/Pack[0]");
    Tap("UICashPonView/Pay");
    TakeReward();
    Tap("UICostPopView/Confirm");
    TakeReward("+1");
    Await([&] { return StoredAccount().chest.tickets == 1; });
    AwaitShown("HomeUI/Avatar");
}

TEST_F(ShopJourney, ThePageOpensWithoutPicksWhenTheShopCannotBeFetched) {
    GoHome();
    // Set only after the home page is reached. The count of 1 below shows that the refused request
    // is the first of its kind, so no earlier answer can fill the page.
    servers.RefuseNext("getUserShopInfo");
    Tap("HomeUI/Menus/Store");
    Await([&] { return servers.RequestCount("getUserShopInfo") == 1; });
    Wait(1);
    EXPECT_EQ(TextOf("UIMallView/Refresh"), "2000");
    EXPECT_FALSE(IsShown("UIMallView/Pick"));
    EXPECT_FALSE(DataMgr::Instance().mallData);
}

TEST_F(ShopJourney, TheSeasonPassIsPaidInCouponsAndTellsItsOpener) {
    LogInWith(0, 68);
    bool answered = false;
    ContextMgr::Instance().Open<UIBuyPassContext>([&] { answered = true; });
    Settle("season-pass");
    Tap("UIBuyPassView/Buy");
    Tap("UICashPonView/Pay");
    // The opener's callback is awaited first; the client's flag and the closed popup are checked
    // only after it.
    Await([&] { return answered; });
    EXPECT_TRUE(DataMgr::Instance().vip_seasonPay);
    EXPECT_FALSE(IsShown("UIBuyPassView"));
}

}  // namespace
}  // namespace Yoln::Testing
