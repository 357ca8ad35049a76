/*
 * Drives the home screens by taps and compares what they print with the account that the test
 * servers store. One test lets purchases, claims and upgrades succeed, the other has the servers
 * refuse them. Both then run the same page comparison twice, once in the running client and once
 * after a restart, so a value that only the client's memory holds would show up as a difference.
 * The account is prepared after sign-up and before the home page opens, and the helpers expect to
 * start from a screen where the home menu can be tapped.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/Card.h"
#include "core/config/records/Item.h"
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using Status = Servers::Mail::Status;

/// What the pages show of the account, against what the servers hold, before and after the client starts anew.
class AfterRestart : public Journey {
protected:
    AfterRestart() { servers.Options().sociableBots = false; }

    /// Zhao Yun and the card "c1" alone can be upgraded; coupons pay for gold.
    void GoHomeWithCoupons() {
        SignUp();
        // This comes before GoHome, so that the client's first fetch already brings the changed
        // account.
        servers.ChangeAccount(userId, [](Account& account) {
            for (auto* collection : {&account.heroes, &account.cards}) {
                // Two fragments are fewer than the five that a first upgrade costs.
                for (auto& [id, collected] : *collection) collected.fragments = 2;
            }
            // Seven fragments pay for one upgrade at a cost of 5 and leave 2, too few for a
            // second.
            account.heroes["h1"] = account.cards["c1"] = {.level = 1, .fragments = 7};
            account.props[Item::cashPon] = 72;
        });
        GoHome();
    }

    // Closes the given number of reward popups one after another, then waits for the last to go.
    // The count must match what the action brings: 1 for a pack, 2 for the daily task, 5 for the
    // mails.
    void Take(int popups) {
        for (int i = 0; i < popups; ++i) Tap("UIGetItemView/Take");
        Wait(0.6);
    }

    void OpenShop() {
        Tap("HomeUI/Menus/Store");
        AwaitShown("UIMallView/Picks/Pick");
    }

    void BuyFirstPack() {
        ScrollTo("UIMallView/Pack[0]");
        Tap("UIMallView/Pack[0]");
        Tap("UICashPonView/Pay");
        Take(1);
    }

    /// From a collection page, the upgrade screen of the tile whose `label` reads `name`.
    void OpenTile(const std::string& collection, const std::string& label, const std::string& name) {
        Tap("HomeUI/" + collection);
        AwaitShown("UIHome" + collection + "View/Tile");
        // Tiles are matched by their text and not by position, because an upgrade can change their
        // order. When no tile matches, FAIL ends only this helper, and the calling test runs on.
        for (const auto& tile : FindAll("UIHome" + collection + "View/Tile")) {
            if (TextOf(tile->Child(label)) != name) continue;
            ScrollTo(*tile);
            Tap(*tile);
            return AwaitShown("UIHome" + collection + "UpView/Fragments");
        }
        FAIL() << name << " is not listed";
    }

    void OpenZhaoYun() { OpenTile("Hero", "HeroName", "赵云"); }
    void OpenFirstCard() { OpenTile("Card", "Name", ConfigMgr::Instance().Get<Card>("c1")->Name()); }

    void BackToBattlePage() {
        Tap("HomeUI/Battle");
        AwaitShown("UIHomeBattleView/Tasks");
    }

    // Only the gold is awaited, as the client may lag behind the servers. Gems and coupons are
    // compared right after it, so they must have arrived by then. The coupon entry must exist in
    // the stored account, since at() throws without it.
    void ExpectPursesAgree() {
        const Account stored = StoredAccount();
        Await([&] { return DataMgr::Instance().userInfo()->money == stored.gold; });
        EXPECT_EQ(DataMgr::Instance().userInfo()->diamond, stored.gems);
        EXPECT_EQ(DataMgr::Instance().CashCoupon(), stored.props.at(Item::cashPon));
    }

    /// The shop's gold and first pack, the daily count, Zhao Yun and the mailbox, each against the servers.
    void ExpectPagesAgree() {
        ExpectPursesAgree();
        // One snapshot serves the whole tour of pages, so no action may still be changing the
        // account when this is called.
        const Account stored = StoredAccount();
        OpenShop();
        EXPECT_EQ(TextOf("UIMallView/Top/Gold"), std::to_string(stored.gold));
        ScrollTo("UIMallView/Pack[0]");
        // The bonus mark belongs to the first purchase: it shows while the purchase list is empty
        // and is gone afterwards.
        EXPECT_EQ(IsShown("UIMallView/Pack[0]/Bonus"), stored.shop.purchased.empty());

        OpenZhaoYun();
        // The costs written here cover levels 1 and 2 only: a hero at level 1 with 7 fragments
        // reads "7/5", and after one upgrade "2/20".
        EXPECT_EQ(TextOf("UIHomeHeroUpView/Fragments"),
                  fmt::format("{}/{}", stored.heroes.at("h1").fragments, stored.heroes.at("h1").level == 1 ? 5 : 20));
        Tap("UIHomeHeroUpView/Back");
        const Servers::Collected& card = stored.cards.at("c1");
        OpenFirstCard();
        EXPECT_EQ(TextOf("UIHomeCardUpView/Fragments"),
                  fmt::format("{}/{}", card.fragments, LevelUpUtils::GetUpgradeCardStarCostFragment(card.level)));
        Tap("UIHomeCardUpView/Back");

        BackToBattlePage();
        Tap("UIHomeBattleView/Tasks");
        AwaitShown("Weekly");
        EXPECT_EQ(TextOf("Weekly/Track/Count"), std::to_string(stored.daily.finished));
        EXPECT_EQ(IsShown("WeeklyLocked"), stored.daily.slots[0].unlockAt != 0);
        Tap("UITaskChallengeView/Back");

        Tap("UIHomeBattleView/Mail");
        AwaitShown("UIMailView/Counters");
        // A mail that was read but not claimed still counts here, while the unread number below
        // looks at the status New alone.
        const auto claimable = std::ranges::count_if(stored.mails, [](const Servers::Mail& mail) {
            return !mail.attachment.empty() && mail.status != Status::Claimed;
        });
        EXPECT_EQ(TextOf("UIMailView/Counters"),
                  fmt::format("全部 {} 未读 {} 可领取 {}", stored.mails.size(),
                              std::ranges::count(stored.mails, Status::New, &Servers::Mail::status), claimable));
        Tap("UIMailView/Back");
    }
};

TEST_F(AfterRestart, PurchasesClaimsAndUpgradesAreShownAsTheServersHoldThem) {
    GoHomeWithCoupons();
    const Account before = StoredAccount();
    OpenShop();
    BuyFirstPack();
    // Each action is awaited in the stored account before the next begins, because the final
    // comparison reads that account only once per tour.
    Await([&] { return !StoredAccount().shop.purchased.empty(); });

    OpenZhaoYun();
    Tap("UIHomeHeroUpView/Upgrade");
    Await([&] { return StoredAccount().heroes.at("h1").level == 2; });
    Tap("UIHomeHeroUpView/Back");
    OpenFirstCard();
    Tap("UIHomeCardUpView/Upgrade");
    Await([&] { return StoredAccount().cards.at("c1").level == 2; });
    Tap("UIHomeCardUpView/Back");

    BackToBattlePage();
    Tap("UIHomeBattleView/Tasks");
    Tap("ItemGroup/WeeklyItem");
    Take(2);
    Await([&] { return StoredAccount().daily.slots[0].claimed; });
    Tap("UITaskChallengeView/Back");

    Tap("UIHomeBattleView/Mail");
    Tap("UIMailView/ClaimAll");
    Take(5);
    Await([&] { return StoredAccount().mails.front().status == Status::Claimed; });
    Tap("UIMailView/Back");

    // Gold and gems need only have risen; the exact sums are left to the page comparison.
    EXPECT_GT(StoredAccount().gold, before.gold);
    EXPECT_GT(StoredAccount().gems, before.gems);
    // The first comparison covers the client that made the changes, the second a client that has
    // to build its pages from the servers' data.
    ExpectPagesAgree();
    Restart();
    GoHome();
    ExpectPagesAgree();
}

TEST_F(AfterRestart, RefusedRequestsChangeNeitherThePagesNorTheServers) {
    GoHomeWithCoupons();
    const Account before = StoredAccount();
    OpenShop();
    // A refusal is armed just before the tap that sends its request, and is used up by that one
    // request.
    servers.RefuseNext("buyShopItem");
    // The helper also closes one popup here, so a refused purchase must still bring one that can
    // be taken.
    BuyFirstPack();
    servers.RefuseNext("buyCard");
    ScrollTo("UIMallView/Pick[0]");
    Tap("UIMallView/Pick[0]");
    Tap("UICostPopView/Confirm");
    Take(1);
    // The free pick still reads "free", so it was not marked as bought.
    Await([] { return TextOf("UIMallView/Pick[0]/Price") == " 免 费"; });

    OpenZhaoYun();
    servers.RefuseNext("upgradeHero");
    Tap("UIHomeHeroUpView/Upgrade");
    Await([] { return TextOf("ToptipManager") == "升魂失败！"; });
    Tap("UIHomeHeroUpView/Back");
    OpenFirstCard();
    servers.RefuseNext("upgradeSkill");
    Tap("UIHomeCardUpView/Upgrade");
    Await([] { return TextOf("ToptipManager").find("升级失败！") != std::string::npos; });
    Tap("UIHomeCardUpView/Back");

    BackToBattlePage();
    Tap("UIHomeBattleView/Tasks");
    servers.RefuseNext("finishDailyTask");
    Tap("ItemGroup/WeeklyItem");
    // No message is awaited for this refusal, so a fixed second gives the reply time to arrive.
    Wait(1);
    Tap("UITaskChallengeView/Back");

    const Account after = StoredAccount();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.gems, before.gems);
    // Compares the whole property map, so the 72 coupons must be untouched and no new item may
    // have appeared.
    EXPECT_EQ(after.props, before.props);
    EXPECT_TRUE(after.shop.purchased.empty());
    EXPECT_FALSE(after.shop.slots[0].bought);
    EXPECT_EQ(after.heroes.at("h1").level, 1);
    EXPECT_EQ(after.cards.at("c1").level, 1);
    EXPECT_FALSE(after.daily.slots[0].claimed);
    ExpectPagesAgree();
    Restart();
    GoHome();
    ExpectPagesAgree();
}

}  // namespace
}  // namespace Yoln::Testing
