/*
 * Plays the home page's rewards and side pages against a test server: the waiting chest, the
 * broken streak, badges, the profile, reward popups and the evening bounty. A typical journey
 * seeds the stored account, logs in, taps through the page, then compares what is shown with what
 * the server has stored. The account is shared by both sides, so a journey reads its starting
 * gold, fragments or avatar before the tap that may change them. Effects that pass through the
 * server are mostly awaited, while fixed waits let the page settle before a picture or a check.
 */
#include <fstream>

#include "core/config/records/Item.h"
#include "engine/host/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rects.h"
#include "home/box/UIHomeLostWinView.h"
#include "meta/rewards/UIGetItemContext.h"
#include "meta/rewards/UIGetItemView.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "support/game/Journey.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using ::testing::HasSubstr;

class HomeRewards : public Journey {
protected:
    // The change is made between signing up and logging in: the account must exist to be changed,
    // and the client must find the change at its login rather than learn of it later.
    void LogInWith(const std::function<void(Account&)>& change) {
        SignUp();
        servers.ChangeAccount(userId, change);
        LogIn();
    }

    // Gives the account state of a player who has just lost a run of wins: nothing current, the
    // old length kept aside. The streak is captured by value because the returned function
    // outlives this call.
    static std::function<void(Account&)> Broken(int streak) {
        return [streak](Account& account) {
            account.standing.winningStreak = 0;
            account.standing.brokenStreak = streak;
        };
    }

    // Adds up the fragments of heroes and cards alike, so a chest raises the sum whichever of the
    // two it gives. The local copy of the account keeps both collections alive while the loop
    // holds pointers to them.
    int StoredFragments() const {
        const Account account = StoredAccount();
        int fragments = 0;
        for (const auto* collection : {&account.heroes, &account.cards}) {
            for (const auto& [id, collected] : *collection) fragments += collected.fragments;
        }
        return fragments;
    }

    // The pause lets one strike play out before the caller taps again or reads the tip.
    void Strike() {
        Tap("UIOpenBoxView/Strike");
        Wait(0.8);
    }
};

// Four stored lightnings and one for the streak make five strikes, with the tip counting 5, 4, 3,
// 2, 1 before them. The sixth tap, once the label has changed, opens the chest.
TEST_F(HomeRewards, AWaitingChestTakesATapForEachLightningAndOneToOpen) {
    LogInWith([](Account& account) { account.standing.lightning = 4; });
    const int before = StoredFragments();
    AwaitShown("UIOpenBoxView/Strike");
    Wait(1);
    Shot("chest");
    EXPECT_EQ(FindAll("UIOpenBoxView/Lightning").size(), 5u) << "the veteran's winning streak adds one";
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(TextOf("UIOpenBoxView/Strike/Tip"), fmt::format("可对宝箱升级{}次", left));
        Strike();
    }
    Shot("chest-charged");
    for (const Ref<Node>& lightning : FindAll("UIOpenBoxView/Lightning")) {
        // The reading may lie above or below its bolt, but their heights must not overlap. A node
        // with no part on the screen fails here too, since value() throws on an empty result.
        const Rect reading = ShownPart(lightning->Child("act")).value();
        const Rect bolt = ShownPart(lightning->Child("icon")).value();
        EXPECT_TRUE(reading.min.y >= bolt.max.y || reading.max.y <= bolt.min.y) << "a reading stands clear of its bolt";
    }
    EXPECT_EQ(TextOf("UIOpenBoxView/Strike/Label"), "打开宝箱");
    Strike();
    Wait(1);
    Shot("chest-open");

    Tap("UIOpenBoxView/Confirm");
    // The stored contents are emptied once the confirmation has reached the server, so the
    // fragments are compared after this and not straight after the tap.
    Await([&] { return StoredAccount().chest.contents.empty(); });
    EXPECT_GT(StoredFragments(), before);
    EXPECT_EQ(servers.RequestCount("openBox"), 1);
    Wait(2);
    EXPECT_FALSE(IsShown("UIOpenBoxView"));
}

TEST_F(HomeRewards, TheChestsStageIsHiddenUntilTheBoxHasLoaded) {
    // Removed before the login, so the box can never finish loading and the stage stays in the
    // state under test.
    assets.Remove("Prefabs/UI/Components/Box");
    LogInWith([](Account& account) { account.standing.lightning = 4; });
    Await([] { return Find("UIOpenBoxView/Stage") != nullptr; });
    Wait(1);
    // The stage node exists by now and is hidden by a scale of zero, not by being absent. The wait
    // before this gives a stage that wrongly appears the time to do so.
    EXPECT_EQ(Find("UIOpenBoxView/Stage")->LocalScale(), Vec3(0));
}

TEST_F(HomeRewards, StrikesPlayWhileTheContentsAreMissingButAnEmptyChestIsNotOpened) {
    // Spoils the first request for the contents. The five strikes must still play without them,
    // and the sixth sends the second request counted below.
    servers.RefuseNext("openBox");
    LogInWith([](Account& account) { account.standing.lightning = 4; });
    const int before = StoredFragments();
    AwaitShown("UIOpenBoxView/Strike");
    Wait(1);
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(TextOf("UIOpenBoxView/Strike/Tip"), fmt::format("可对宝箱升级{}次", left));
        Strike();
    }
    // The tap that would open asks for the contents again.
    Strike();
    EXPECT_FALSE(IsShown("UIOpenBoxView/Confirm"));
    EXPECT_EQ(servers.RequestCount("openBox"), 2);
    // The second reply may arrive at any moment, so strikes go on until the chest opens. Ten is a
    // bound that keeps a chest that never opens from looping forever; the wait after the loop then
    // fails.
    for (int taps = 0; taps < 10 && !IsShown("UIOpenBoxView/Confirm"); ++taps) Strike();
    AwaitShown("UIOpenBoxView/Confirm");
    Tap("UIOpenBoxView/Confirm");
    Await([&] { return StoredAccount().chest.contents.empty(); });
    EXPECT_GT(StoredFragments(), before);
}

TEST_F(HomeRewards, AnOpenedChestRevealsNothingWhileNewLightningsWait) {
    // A match won after the chest was opened and before it was confirmed.
    LogInWith([](Account& account) {
        account.standing.lightning = 2;
        // Contents already stored mean that the chest was opened earlier, which is why no openBox
        // request is expected at the end.
        account.chest.contents = "h1:10,I3:100|q,a2";
    });
    AwaitShown("UIOpenBoxView/Strike");
    Wait(1);
    const auto shownItems = [] {
        // Item nodes may exist while hidden, so the visible ones are counted rather than the nodes
        // found.
        return std::ranges::count_if(FindAll("UIOpenBoxView/Items/Item"),
                                     [](const auto& item) { return IsShown(*item); });
    };
    EXPECT_EQ(shownItems(), 0);
    Strike();
    // Two lightnings were stored, so one strike leaves at least one waiting and the items must
    // stay hidden.
    EXPECT_EQ(shownItems(), 0);
    EXPECT_EQ(TextOf("UIOpenBoxView/Tips/Hero"), "3次UP必中英雄碎片");
    EXPECT_EQ(servers.RequestCount("openBox"), 0);
}

TEST_F(HomeRewards, ABrokenStreakIsKeptForGoldOrGivenUp) {
    LogInWith(Broken(5));
    const auto gold = StoredAccount().gold;
    AwaitShown("UIHomeLostWinView/Keep");
    Wait(1);
    Shot("streak-broken");
    Tap("UIHomeLostWinView/Keep");
    Await([&] { return StoredAccount().standing.winningStreak == 5; });
    // A streak of 5 costs 6000, as the price table in the next test pins down.
    EXPECT_EQ(StoredAccount().gold, gold - UIHomeLostWinView::GetGoldCost(5));
    Wait(1);
    Shot("streak-kept");
    Tap("UIHomeLostWinView/Kept");
    DismissNotices();
    Wait(1);
    Shot("home-streak");
    EXPECT_EQ(TextOf("TreasureBox/Wins"), "5");

    // Also sets the winning streak, 5 since it was kept, back to 0. The last check can therefore
    // tell that giving up did not restore the 2.
    servers.ChangeAccount(userId, Broken(2));
    Restart();
    LogIn();
    Tap("UIHomeLostWinView/GiveUp");
    Await([&] { return StoredAccount().standing.brokenStreak == 0; });
    EXPECT_EQ(StoredAccount().standing.winningStreak, 0);
}

// The price rises in steps, not with each win: streaks of 3 and 4 both cost 4000.
TEST(KeepingAStreak, CostsMoreTheLongerItWas) {
    for (const auto& [streak, gold] : {std::pair{2, 2000}, {3, 4000}, {4, 4000}, {5, 6000}, {10, 8000}, {20, 10000}}) {
        EXPECT_EQ(UIHomeLostWinView::GetGoldCost(streak), gold) << streak;
    }
}

TEST_F(HomeRewards, BadgesCountWhatCanBeDone) {
    LogInWith([](Account& account) {
        for (auto& [id, hero] : account.heroes) hero.fragments = 0;
        for (auto& [id, card] : account.cards) card.fragments = 0;
        // Set after the loops that clear the fragments, or it would be cleared as well. One hero
        // with plenty gives a badge of 1, so the badge counts heroes and not fragments; with no
        // card fragments the card badge is hidden.
        account.heroes.begin()->second.fragments = 9999;
    });
    DismissNotices();
    AwaitShown("HomeUI/hero");
    EXPECT_EQ(TextOf("HomeUI/hero"), "1");
    AwaitShown("UIHomeBattleView/Mail/Dot");
    EXPECT_FALSE(IsShown("HomeUI/card"));
}

TEST_F(HomeRewards, TheProfileShowsTheRecordAndTheLadder) {
    LogInWith([](Account& account) {
        account.standing.won = 30;
        account.standing.lost = 10;
    });
    DismissNotices();
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView");
    Wait(1.5);
    Shot("profile");
    // 30 won and 10 lost make 40 battles, and 30 / 40 is the 75% below.
    EXPECT_EQ(TextOf("UIUserInfoView/Battles/Value"), "40");
    EXPECT_EQ(TextOf("UIUserInfoView/Rate"), "75%");
    EXPECT_THAT(TextOf("UIUserInfoView/Id"), HasSubstr(userId));
    Tap("UIUserInfoView/Copy");
    EXPECT_EQ(Host::Clipboard(), userId);

    Tap("UIUserInfoView/About");
    Wait(0.5);
    Shot("ladder");
    EXPECT_EQ(FindAll("UIUserInfoView/Tiers/Tier").size(), 6u);
    EXPECT_FALSE(IsShown("UIUserInfoView/Copy"));
    // The first Back returns from the ladder to the record; the second closes the profile, whose
    // node is then gone and not merely hidden.
    Tap("UIUserInfoView/Back");
    AwaitShown("UIUserInfoView/Copy");
    EXPECT_FALSE(IsShown("UIUserInfoView/Tiers"));
    Tap("UIUserInfoView/Back");
    AwaitShown("UIHomeBattleView/Battle");
    EXPECT_FALSE(Find("UIUserInfoView"));
}

TEST_F(HomeRewards, AProfileNameThatIsNotUtf8IsRefusedBeforeItIsSent) {
    GoHome();
    const std::string stored = StoredAccount().nick;
    // The byte E6 opens a three-byte UTF-8 character, but a comma follows the second byte, so the
    // name is cut short. The temporary stream closes at the end of the statement, so the file is
    // complete before the avatar is tapped.
    std::ofstream(options.dataDir / "profile.txt") << "\xE6\x97,zhangfei\n";
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView/Copy");
    Tap("UIUserInfoView/Avatar");
    Wait(1);
    EXPECT_THAT(TextOf("ToptipManager"), HasSubstr("未能获取头像和昵称"));
    EXPECT_EQ(TextOf("UIUserInfoView/Name"), stored);
    EXPECT_EQ(TextOf("HomeUI/Name"), stored);
    EXPECT_EQ(StoredAccount().avatar, DataMgr::Instance().userInfo()->avatar);
}

TEST_F(HomeRewards, AProfilePictureThatTheGameLacksKeepsTheOldOne) {
    GoHome();
    const std::string avatar = StoredAccount().avatar;
    // The name is valid and the picture is unknown, so the two are judged apart: the name is taken
    // and the picture refused.
    std::ofstream(options.dataDir / "profile.txt") << "新名字,3\n";
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView/Copy");
    Tap("UIUserInfoView/Avatar");
    Wait(1);
    Shot("profile-unknown-avatar");
    EXPECT_THAT(TextOf("ToptipManager"), HasSubstr("没有这个头像"));
    EXPECT_EQ(TextOf("UIUserInfoView/Name"), "新名字");
    EXPECT_EQ(StoredAccount().nick, "新名字");
    EXPECT_EQ(StoredAccount().avatar, avatar);
    // The client holds the avatar in two places besides the stored account, and none of them may
    // take the unknown one.
    EXPECT_EQ(DataMgr::Instance().userInfo()->avatar, avatar);
    EXPECT_EQ(LoginMgr::Instance().AvatarUrl, avatar);
    EXPECT_TRUE(IsShown("UIUserInfoView/Avatar/Icon")) << "the old picture is shown again";
}

TEST_F(HomeRewards, TheRewardPopupShowsAnItemOrACardAndThenCallsBack) {
    GoHome();
    for (const std::string& id : {std::string(Item::Gold), StoredAccount().heroes.begin()->first}) {
        bool taken = false;
        // The callback writes to a local of this loop pass, which is still alive when the popup is
        // taken below.
        ContextMgr::Instance().Open<UIGetItemContext>(ItemVO(id, 20), GetItemFromType::TaskReward,
                                                      [&] { taken = true; });
        AwaitShown("UIGetItemView/Take");
        Wait(1.5);
        Shot("reward-" + id);
        // The icon belongs to items; for a hero's id the popup must not show it.
        EXPECT_EQ(IsShown("UIGetItemView/Icon"), id == Item::Gold);
        if (id == Item::Gold) {
            const Node& icon = *Find("UIGetItemView/Icon");
            EXPECT_EQ(icon.Size(), icon.Get<Image>().GetSprite()->Size()) << "an item's picture has its own size";
        }
        Tap("UIGetItemView/Take");
        EXPECT_TRUE(taken);
    }
}

// Nothing in the game opens this popup; it is opened here as another screen would.
TEST_F(HomeRewards, TheGoldPopupTellsOfGemsInItsOpenersWordsAndCloses) {
    GoHome();
    auto gems = std::make_shared<UIGetGoldContext>();
    gems->type = UIGetGoldContext::Currency::GreenGems;
    gems->count = 300;
    gems->title = "恭喜获得";
    gems->name = "宝石";
    gems->desc = "宝石累计提升赛季等级";
    ContextMgr::Instance().Push(gems);
    AwaitShown("UIGetGoldView/Take");
    Wait(1.5);
    Shot("gold-popup");
    EXPECT_EQ(TextOf("UIGetGoldView/Count"), "+300");
    EXPECT_EQ(TextOf("UIGetGoldView/Name"), "宝石");
    Tap("UIGetGoldView/Take");
    Await([] { return !IsShown("UIGetGoldView"); });
}

TEST_F(HomeRewards, TheBountyOpensInTheEveningAndChargesItsStakeOnce) {
    // With no tickets, the tap on Battle brings the offer that is closed below. The timer's start
    // is in seconds, hence the division.
    LogInWith([this](Account& account) {
        account.chest.tickets = 0;
        account.chest.timerStart = clock.UnixMilliseconds() / 1000;
    });
    DismissNotices();
    // Backing out of the offer of tickets must not leave the player looking queued.
    Tap("UIHomeBattleView/Battle");
    Await([&] { return servers.RequestCount("Cmd_UpdateUserStatus") > 0; });
    Tap("UIAskMallView/Close");
    Tap("UIHomeBattleView/Bounty");
    Await([] { return TextOf("ToptipManager").find("赏金对决在每日19到21点开放") != std::string::npos; });
    Wait(0.5);
    const auto toast = ShownPart(*Find("ToptipManager/Toptip"));
    // Stops the test here if no toast is visible, because the loop below dereferences it.
    ASSERT_TRUE(toast);
    for (const char* covered : {"UIHomeBattleView/Season", "UIHomeBattleView/TreasureBox", "UIHomeBattleView/Battle"}) {
        EXPECT_FALSE(Overlap(*toast, ShownPart(*Find(covered)).value())) << "the toast covers " << covered;
    }

    // Moves the clock on by 7 hours, 25,200,000 ms, into the opening time of 19 to 21 that the
    // toast named.
    clock.startsAtMilliseconds += 7 * 3'600'000;
    const auto gold = StoredAccount().gold;
    Tap("UIHomeBattleView/Bounty");
    AwaitShown("UIHomeBattleView/BountyReady");
    Wait(2);
    const std::string nick = StoredAccount().nick;
    EXPECT_EQ(TextOf("UIHomeBattleView/Seat[0]/Text"), nick);
    Tap("UIHomeBattleView/Seat[5]");
    EXPECT_EQ(TextOf("UIHomeBattleView/Seat[5]/Text"), nick);
    // Taking seat 5 must free seat 0, so that the player is never shown in two seats.
    EXPECT_EQ(TextOf("UIHomeBattleView/Seat[0]/Text"), "");
    Shot("bounty-seat");
    Tap("UIHomeBattleView/BountyReady");
    Await([&] { return servers.RequestCount("Cmd_MatchBountyMode") == 1; });
    Tap("UIHomeBattleView/Seat[2]");
    EXPECT_EQ(TextOf("UIHomeBattleView/Seat[5]/Text"), nick) << "a queued player keeps their seat";
    Wait(3);
    Shot("bounty-queue");
    AwaitShown("UIHomeBattleView/ConfirmHero", 90);
    // The stake of 4000 is checked once the match is found, both in the stored account and in the
    // client's copy; a second charge would make the difference 8000.
    EXPECT_EQ(StoredAccount().gold, gold - 4000);
    EXPECT_EQ(DataMgr::Instance().userInfo()->money, gold - 4000);
}

}  // namespace
}  // namespace Yoln::Testing
