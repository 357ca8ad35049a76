/*
 * Checks the daily tasks and chapters, the main line and the season pass by playing them: rewards,
 * swaps, purchases, countdowns and badges. A test shapes the account on the test server, opens a
 * page from home and taps, then compares three views of the result: the text on the page, the
 * client's own data and the account stored by the server. Tests of waiting place a start or unlock
 * time relative to the test clock and let it run past that moment. Derived fixtures change the
 * time of day, the season's end or the size of the screen.
 */
#include "engine/host/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RecyclingList.h"
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Tasks : public Journey {
protected:
    Tasks() { servers.Options().sociableBots = false; }

    // The order matters: the account has to exist before it can be changed, and has to be changed
    // before the game goes home with it. An empty function tests false, which leaves the account
    // as it was created. The button is named relative to the home page.
    void Open(const std::string& button, const std::function<void(Account&)>& change = {}) {
        SignUp();
        if (change) servers.ChangeAccount(userId, change);
        GoHome();
        Tap("UIHomeBattleView/" + button);
        Wait(2);
    }

    // The popups come one after another under the same path, so each tap takes the one then on
    // top. A daily task brings two of them, a milestone one.
    void TakeRewards(int popups) {
        for (int i = 0; i < popups; ++i) Tap("UIGetItemView/Take");
        Wait(0.6);
    }

    // Compares the client's purse with the server's. A reward added twice on the client, or a
    // price taken on one side only, shows up here.
    void ExpectPursesAgree() {
        EXPECT_EQ(DataMgr::Instance().userInfo()->money, StoredAccount().gold);
        EXPECT_EQ(DataMgr::Instance().userInfo()->diamond, StoredAccount().gems);
    }

    /// Every level of the table claimed, and gems for one more.
    void OpenThePassAtItsEnd() {
        Open("Season", [](Account& account) {
            account.gems = 33000;
            account.season.passPaid = true;
            // The free levels are claimed up to 31, which makes 32 the first one open, the level
            // that ClaimTheLevelBeyondTheTable looks for.
            for (int level = 1; level <= 31; ++level) account.season.claimedFreeLevels.insert(level);
            for (int level = 1; level <= 29; ++level) account.season.claimedPaidLevels.insert(level);
        });
    }

    void ClaimTheLevelBeyondTheTable() {
        Tap("ItemRandom");
        // Asks the server's account and not the page, so the wait ends when the claim has really
        // been stored.
        Await([&] { return StoredAccount().season.claimedFreeLevels.contains(32); });
    }

    static bool IsTabLit(const std::string& tab) {
        // A tab is lit when its image has the plain white tint; any other colour counts as unlit.
        return Find("UITaskChallengeView/Tabs/" + tab)->Get<Image>().GetColor() == Color::White();
    }
};

TEST_F(Tasks, ADailyTaskAndAMilestoneAreClaimedEvenAfterARefusal) {
    Open("Tasks");
    Shot("challenge");
    EXPECT_EQ(TextOf("Weekly/Track/Count"), "7");
    // The server renews the daily tasks and their milestones once a week, and the header counts down to that.
    constexpr std::int64_t kSecondsPerHour = 3600;
    // The clock gives milliseconds while the account keeps seconds, hence the division. Days and
    // hours are both cut off, not rounded: 443400 seconds are 5 days and 11400 seconds, which
    // gives 5 days and 3 hours.
    const auto left = StoredAccount().daily.periodStart + Servers::kSecondsPerWeek - clock.UnixMilliseconds() / 1000;
    EXPECT_EQ(TextOf("Weekly/Timer"), fmt::format("{}天{}时后重置", left / Servers::kSecondsPerDay,
                                                  left % Servers::kSecondsPerDay / kSecondsPerHour));

    // The first claim is turned down, and the item has to stay in the list with its claim button,
    // ready for the second tap.
    servers.RefuseNext("finishDailyTask");
    Tap("ItemGroup/WeeklyItem");
    Wait(1);
    EXPECT_EQ(FindAll("ItemGroup/WeeklyItem").size(), 6u);
    EXPECT_EQ(TextOf("ItemGroup/WeeklyItem/Progress"), "领 取");
    Tap("ItemGroup/WeeklyItem");
    TakeRewards(2);
    EXPECT_EQ(TextOf("Weekly/Track/Count"), "8");
    EXPECT_THAT(TextOf("WeeklyLocked"), HasSubstr("后添加"));

    Tap("Weekly/Claim");
    TakeRewards(1);
    // With milestone 5 claimed, the page moves on to the one at 10 tasks. The count stands at 8,
    // so the next tap on Claim must not send a request; the count of one request further down
    // checks that.
    EXPECT_TRUE(StoredAccount().daily.claimedMilestones.contains(5));
    EXPECT_EQ(TextOf("Weekly/Description"), "累计完成10个任务可领取奖励");
    Tap("Weekly/Claim");
    // The index starts at zero, so this is the milestone just claimed, and [2] is the third.
    Tap("Weekly/Milestone[0]");
    EXPECT_EQ(TextOf("Weekly/Claim"), "已领取");
    // Both milestones are shown in the same prize view, so the outline has to be set anew with
    // each choice: off here, on for the chest below.
    EXPECT_FALSE(IsShown("Weekly/Prize/Reward/IconOutline"));
    Tap("Weekly/Milestone[2]");
    Wait(0.3);
    Shot("challenge-claimed");
    EXPECT_TRUE(IsShown("Weekly/Prize/Reward/IconOutline")) << "a chest is outlined";
    EXPECT_EQ(servers.RequestCount("getDailyAmountReward"), 1);
    ExpectPursesAgree();
}

class TasksBeforeMidnight : public Tasks {
protected:
    static constexpr double kBeforeMidnightSeconds = 120;

    TasksBeforeMidnight() {
        StopEngine();
        // Adds 43080 seconds, or 11 hours 58 minutes, which turns a start at noon into two minutes
        // before midnight. The engine is stopped meanwhile, so that no running page sees the clock
        // jump.
        clock.startsAtMilliseconds += (12 * 3600 - kBeforeMidnightSeconds) * 1000;
        StartEngine();
    }
};

TEST_F(TasksBeforeMidnight, TheCountdownsOfTheHeadersCrossTheTurnOfTheDay) {
    Open("Tasks");
    // Slightly more than six days are left here. Midnight comes within the 120 seconds waited
    // below, as opening the page has used up some of them, and the same countdown then reads 5
    // days and 23 hours.
    EXPECT_EQ(TextOf("Weekly/Timer"), "6天0时后重置");
    // A chapter opens at the turn of a day.
    Tap("Tabs/Week2");
    Wait(0.6);
    EXPECT_THAT(TextOf("ChapterLocked/Wait"), HasSubstr("天0时后解锁"));
    Wait(kBeforeMidnightSeconds);
    EXPECT_THAT(TextOf("ChapterLocked/Wait"), HasSubstr("天23时后解锁"));
    Tap("Tabs/Daily");
    Wait(0.6);
    EXPECT_EQ(TextOf("Weekly/Timer"), "5天23时后重置");
}

TEST_F(Tasks, AChapterOpensOnThePageWhenItsWaitEnds) {
    constexpr std::int64_t kWaitSeconds = 20;
    Open("Tasks", [&](Account& account) {
        // The second chapter opens a week after the start of the season. Starting it one week ago
        // less 20 seconds puts that moment 20 seconds ahead. Going home and opening the page takes
        // part of that time, so the page has to be reached while the chapter is still locked.
        account.season.start = clock.UnixMilliseconds() / 1000 - Servers::kSecondsPerWeek + kWaitSeconds;
    });
    // The titles of the chapters shown as open or locked.
    const auto shown = [](const char* header) {
        std::vector<std::string> titles;
        for (const Ref<Node>& node : FindAll(header)) {
            // Headers that exist but are hidden are left out, so a title counts for the state the
            // player sees.
            if (IsShown(*node)) titles.push_back(TextOf(node->Child("Title")));
        }
        return titles;
    };
    Tap("Tabs/Week2");
    Wait(0.6);
    const std::string chapter = TextOf("ChapterLocked/Title");
    EXPECT_THAT(shown("Chapter"), Not(Contains(chapter)));
    // The wait began back in Open, so 21 seconds from here are sure to pass its end. The page
    // stays open throughout and has to change by itself.
    Wait(kWaitSeconds + 1);
    EXPECT_THAT(shown("Chapter"), Contains(chapter));
    EXPECT_THAT(shown("ChapterLocked"), Not(Contains(chapter)));
}

class TasksOfASeasonEnding : public Tasks {
protected:
    // A season lasts four weeks here, so a start four weeks ago plus the given seconds ends that
    // many seconds from now. The time counts from the change of the account, not from when the
    // page is open.
    void OpenThePassEndingIn(std::int64_t seconds) {
        constexpr std::int64_t kSeasonWeeks = 4;
        Open("Season", [&](Account& account) {
            account.season.start = clock.UnixMilliseconds() / 1000 - kSeasonWeeks * Servers::kSecondsPerWeek + seconds;
        });
    }
};

TEST_F(TasksOfASeasonEnding, ThePassCountsDownAcrossTheTurnOfADay) {
    // The 20 extra seconds keep the countdown at a full day while the page opens. If opening takes
    // 4 of them, 86416 seconds are left; 21 seconds later it is 86395, which reads 23 hours and 59
    // minutes.
    OpenThePassEndingIn(Servers::kSecondsPerDay + 20);
    EXPECT_EQ(TextOf("UITaskPassedView/Season/Ends"), "赛季结束:1天0时0分");
    Wait(21);
    EXPECT_THAT(TextOf("UITaskPassedView/Season/Ends"), HasSubstr("赛季结束:23时59分"));
}

TEST_F(TasksOfASeasonEnding, ThePassHidesTheCountdownWhenTheSeasonEnds) {
    OpenThePassEndingIn(20);
    EXPECT_TRUE(IsShown("UITaskPassedView/Season/Ends"));
    Wait(21);
    // The page was open when the season ended, so the countdown has to disappear without the page
    // being opened again.
    EXPECT_FALSE(IsShown("UITaskPassedView/Season/Ends"));
}

TEST_F(Tasks, AMatchFinishesADailyTaskWhoseClaimReachesAMilestone) {
    servers.Options().match = {.startingHp = 4};
    SignUp();
    servers.UnlockRoomSize(userId, 4);
    servers.ChangeAccount(userId, [](Account& account) {
        // One refresh of the store short, and one task short of the first milestone.
        account.daily.slots[0] = {.id = "1", .progress = 9};
        account.daily.finished = 4;
        account.daily.claimedMilestones.clear();
    });
    GoHome();
    PlayMatch();
    TapThroughToHome();
    // The match itself has to add the last step, from 9 to 10, before the page is opened.
    EXPECT_EQ(StoredAccount().daily.slots[0].progress, 10);

    Tap("UIHomeBattleView/Tasks");
    AwaitShown("Weekly");
    Wait(1);
    Shot("challenge-after-match");
    // Still 4 although the task is complete: the count rises with the claim, not with the match.
    // Claiming brings it to 5, which opens the first milestone.
    EXPECT_EQ(TextOf("Weekly/Track/Count"), "4");
    EXPECT_EQ(TextOf("ItemGroup/WeeklyItem/Progress"), "领 取");
    Tap("ItemGroup/WeeklyItem");
    TakeRewards(2);
    EXPECT_TRUE(StoredAccount().daily.slots[0].claimed);
    EXPECT_EQ(StoredAccount().daily.finished, 5);
    EXPECT_EQ(TextOf("Weekly/Track/Count"), "5");

    Tap("Weekly/Claim");
    TakeRewards(1);
    EXPECT_EQ(StoredAccount().daily.claimedMilestones, std::set{5});

    // Taken after the claims, so that the difference in gold below is the price of the swap alone.
    const Account before = StoredAccount();
    Tap("ItemGroup/WeeklyItem/Swap");
    Tap("UICostPopView/Confirm");
    Await([&] { return DataMgr::Instance().userInfo()->money == before.gold - 10; });
    // The first item has been claimed, so the Swap button found is that of the second, which is
    // slot 1 on the server.
    EXPECT_NE(StoredAccount().daily.slots[1].id, before.daily.slots[1].id);
    ExpectPursesAgree();

    Tap("Tabs/Week4");
    Wait(0.6);
    EXPECT_THAT(TextOf("ChapterLocked/Wait"), ::testing::MatchesRegex("在.+后解锁"));
    // The fourth chapter opens three weeks after the start of the season. This confirms that the
    // moment still lies ahead, so the lock seen above is due.
    EXPECT_GT(StoredAccount().season.start + 3 * Servers::kSecondsPerWeek, clock.UnixMilliseconds() / 1000);
}

TEST_F(Tasks, ADailyTaskIsSwappedForGold) {
    Open("Tasks");
    const Account before = StoredAccount();
    // The first item is ready to be claimed, so the Swap button tapped next belongs to the second
    // one, and that is the name to watch.
    const std::string task = TextOf("ItemGroup/WeeklyItem[1]/Name");
    Tap("ItemGroup/WeeklyItem/Swap");
    Wait(0.6);
    Shot("challenge-swap");
    Tap("UICostPopView/Confirm");
    // The page is tested before the text is read, so that no name is looked up while the page is
    // hidden.
    Await([&] { return IsShown("Weekly") && TextOf("ItemGroup/WeeklyItem[1]/Name") != task; });
    EXPECT_NE(StoredAccount().daily.slots[1].id, before.daily.slots[1].id);
    EXPECT_EQ(StoredAccount().gold, before.gold - 10);
    ExpectPursesAgree();
}

TEST_F(Tasks, ALockedSlotFillsWhenItsWaitEnds) {
    // The 25 seconds start before the page is opened, so the slot is still locked on arrival and
    // fills within the 30 seconds allowed below.
    Open("Tasks", [&](Account& account) { account.daily.slots[0].unlockAt = clock.UnixMilliseconds() / 1000 + 25; });
    ASSERT_TRUE(IsShown("WeeklyLocked"));
    Await([] { return !IsShown("WeeklyLocked"); }, 30);
    // Zero marks a slot without a wait, so the server has to have filled the slot as well, not
    // only the page.
    EXPECT_EQ(StoredAccount().daily.slots[0].unlockAt, 0);
    ExpectPursesAgree();
}

TEST_F(Tasks, TheTabsLeadToTheChaptersAndFollowTheScrolling) {
    Open("Tasks");
    const auto gems = StoredAccount().gems;
    Tap("Tabs/Week1");
    Wait(0.6);
    Shot("chapters");
    EXPECT_TRUE(IsTabLit("Week1"));
    // The list keeps nodes only for the rows near the view, so the row has to be scrolled to
    // before its button can be found and tapped.
    Tap(ScrollToRow("UITaskChallengeView/List", 4).Child("Prize/Claim"));
    Await([&] { return StoredAccount().gems == gems + 2500; });
    Tap("Tabs/Week2");
    Tap("ItemGroup/ChapterItem");
    TakeRewards(1);
    EXPECT_EQ(servers.RequestCount("finishWeeklyTask"), 1);
    ExpectPursesAgree();

    Tap("Tabs/Week4");
    Wait(0.6);
    Shot("chapters-locked");
    EXPECT_THAT(TextOf("ChapterLocked/Wait"), ::testing::MatchesRegex("在.+天.+时后解锁"));
    // Scrolls back to the top by hand. No tab is tapped here, so the lit one can have changed only
    // by following the list.
    for (int i = 0; i < 4; ++i) Drag("UITaskChallengeView/List", {0, -900});
    Wait(1);
    EXPECT_TRUE(IsTabLit("Daily"));
    Tap("UITaskChallengeView/Back");
    Tap("UIHomeBattleView/Tasks");
}

TEST_F(Tasks, AMainLineHeroIsAMysteryUntilClaimed) {
    Open("MainLine", [](Account& account) {
        account.points = 100;
        account.claimedMainLine = {"2", "3"};
        // Without the hero in the account, finding it later at level 1 proves that the claim
        // granted it.
        account.heroes.erase("h5");
    });
    Shot("main-line");
    EXPECT_EQ(TextOf("UITaskView/Content/Bubble"), "30");
    EXPECT_EQ(TextOf("UITaskView/Content/Needed"), "50");
    EXPECT_THAT(TextOf("UITaskView/Content"), HasSubstr("六人对战"));

    servers.RefuseNext("finishTask");
    Tap("UITaskView/Card/Claim");
    // Leaves time for the refusal to arrive, so that the second tap is a fresh try and not part of
    // the first.
    Wait(1);
    Tap("UITaskView/Card/Claim");
    Wait(1);
    Shot("main-line-reward");
    TakeRewards(1);
    EXPECT_EQ(StoredAccount().heroes.at("h5").level, 1);
    EXPECT_THAT(TextOf(ScrollToRow("UITaskView/List", 4)), HasSubstr("解锁 "));
    Shot("main-line-claimed");

    EXPECT_THAT(TextOf(ScrollToRow("UITaskView/List", 12)), HasSubstr("八人对战 流派8/12"));
    Wait(0.2);
    Shot("main-line-ahead");
    // The list has been scrolled beyond the player's place, so the marker at the lower edge
    // repeats the 30 of the bubble, and the one at the upper edge stays hidden.
    EXPECT_EQ(TextOf("UITaskView/Below"), "30");
    EXPECT_FALSE(IsShown("UITaskView/Above"));
}

TEST_F(Tasks, LeavingWhileTheLinesGrowGivesTheInputBack) {
    GoHome();
    Tap("UIHomeBattleView/MainLine");
    AwaitShown("UITaskView/Card");
    // Closed as soon as the card appears, while the lines are still growing. If the page kept the
    // input blocked after that, the next tap on the home page would do nothing.
    ContextMgr::Instance().Close(UiType::UITaskView);
    Tap("UIHomeBattleView/Season");
    AwaitShown("UITaskPassedView/Free");
}

TEST_F(Tasks, ATrackPageThatClosesTakesTheTapsMeantForItWithIt) {
    GoHome();
    for (const auto& [button, page] :
         {std::pair{"MainLine", UiType::UITaskView}, {"Season", UiType::UITaskPassedView}}) {
        // Names the page in the message of a failure, since both rounds run the same lines.
        SCOPED_TRACE(button);
        Tap(std::string("UIHomeBattleView/") + button);
        Wait(2);
        ContextMgr::Instance().Close(page);
        Step();
        // A tap on its way to the page would land on the home page that its going uncovers.
        EXPECT_TRUE(Pointer::IsWithdrawn(Vec2(Host::ScreenSize()) / 2.0f));
        // Taps are dropped for this long, so the next round has to wait before it uses a button of
        // the home page.
        Wait(Pointer::kWithdrawnSeconds);
    }
}

TEST_F(Tasks, AFreePassLevelIsClaimedAndThePaidOneAfterBuyingThePass) {
    Open("Season", [](Account& account) {
        // With 1000 gems to a level, 2500 reach level 2 and leave 500 towards level 3, as the two
        // checks below read.
        account.gems = 2500;
        account.props[Servers::ItemId::kCoupon] = 1000;
        account.season.claimedFreeLevels.clear();
    });
    Shot("pass");
    EXPECT_EQ(TextOf("UITaskPassedView/Season/Progress"), "500/1000");
    EXPECT_EQ(TextOf("UITaskPassedView/Season/Next"), "3");
    // Level 3 is tapped first although it is out of reach. The single request counted below then
    // has to be that of level 1.
    Tap(ScrollToRow("UITaskPassedView/List", 3).Child("Free"));
    Tap(ScrollToRow("UITaskPassedView/List", 1).Child("Free"));
    TakeRewards(1);
    EXPECT_EQ(StoredAccount().season.claimedFreeLevels, std::set{1});
    EXPECT_EQ(servers.RequestCount("getPassReward"), 1) << "level 3 is not reached";
    EXPECT_TRUE(IsShown(ScrollToRow("UITaskPassedView/List", 5).Child("Paid/IconOutline")));
    Shot("pass-chests");
    // Back from the outlined chest of level 5, the card of level 1 must not carry the outline
    // along, as the list uses its cards again for other rows.
    EXPECT_FALSE(IsShown(ScrollToRow("UITaskPassedView/List", 1).Child("Free/IconOutline")));
    ScrollToRow("UITaskPassedView/List", 0);
    Shot("pass-claimed");

    Tap("ItemPassed/Paid");
    Tap("UIBuyPassView/Buy");
    Tap("UICashPonView/Pay");
    // Waits for both the closed dialog and the vanished lock, since the paid rewards can be
    // claimed only when the page knows of the purchase.
    Await([] { return !IsShown("UIBuyPassView") && !IsShown("ItemEmpty/Lock"); });
    Wait(0.6);
    Shot("pass-bought");
    Tap(ScrollToRow("UITaskPassedView/List", 1).Child("Paid"));
    TakeRewards(1);
    EXPECT_EQ(StoredAccount().season.claimedPaidLevels, std::set{1});
    ExpectPursesAgree();
}

TEST_F(Tasks, TheHomeBadgeCountsThePaidRewardsAsSoonAsThePassIsBought) {
    Open("Season", [](Account& account) {
        account.gems = 2500;
        account.props[Servers::ItemId::kCoupon] = 1000;
        // The 2500 gems reach levels 1 and 2, and both free rewards are claimed, so no badge is
        // due. Buying the pass opens the paid rewards of the same two levels, which makes the
        // badge show 2.
        account.season.claimedFreeLevels = {1, 2};
    });
    const auto badge = [] { return TextOf("UIHomeBattleView/Season/Badge/Dot"); };
    Tap("UITaskPassedView/Back");
    Wait(1);
    EXPECT_FALSE(IsShown("UIHomeBattleView/Season/Badge/Dot")) << "every free reward reached has been claimed";

    Tap("UIHomeBattleView/Season");
    Tap("ItemPassed/Paid");
    Tap("UIBuyPassView/Buy");
    Tap("UICashPonView/Pay");
    Await([] { return !IsShown("UIBuyPassView") && !IsShown("ItemEmpty/Lock"); });
    Tap("UITaskPassedView/Back");
    // Waits for the badge to be shown before reading its number, as a hidden one has nothing to
    // say.
    Await([&] { return IsShown("UIHomeBattleView/Season/Badge/Dot") && badge() == "2"; });
}

TEST_F(Tasks, ThePassOpenedAtALaterLevelShowsThatLevelsRewards) {
    Open("Season", [](Account& account) {
        account.gems = 3500;
        account.season.claimedFreeLevels = {1, 2};
    });
    // The list has jumped to level 3, through cards that it made and gave back: level 2 offers a card, level 3 a
    // ticket.
    const Ref<ListItem> row = Find("UITaskPassedView/List")->Get<RecyclingList>().ShownItem(3);
    // The row is taken as the page first shows it. Scrolling to it could fill the card again and
    // hide what an earlier level left behind.
    ASSERT_TRUE(row);
    Node& level3 = row->Owner();
    Wait(1);
    Shot("pass-later");
    EXPECT_EQ(TextOf(level3.Child("Free/Name")), "宝箱券");
    EXPECT_TRUE(IsShown(level3.Child("Free/Icon")));
    EXPECT_FALSE(IsShown(*level3.Find("Free/Frame"))) << "no card or hero of another level";
    EXPECT_FALSE(IsShown(*level3.Find("Paid/Frame")));
}

TEST_F(Tasks, TheLastPassCardStandsForEveryFurtherLevel) {
    OpenThePassAtItsEnd();
    Shot("pass-end");
    EXPECT_EQ(TextOf("ItemRandom/More"), "1");
    ClaimTheLevelBeyondTheTable();
}

class LandscapeTasks : public Tasks {
protected:
    LandscapeTasks() {
        options.width = 1280;
        options.height = 800;
    }
};

// In a window wider than high the header leaves little room for the list, yet the last card still
// has to be reachable by a tap.
TEST_F(LandscapeTasks, ThePassHeaderLeavesTheLastCardInReach) {
    OpenThePassAtItsEnd();
    Shot("pass-landscape");
    ClaimTheLevelBeyondTheTable();
}

class WideTasks : public Tasks {
protected:
    WideTasks() { UseWideScreen(); }
};

TEST_F(WideTasks, ThePassKeepsItsListToTheReferenceWidthUnderAHeaderAsWideAsThePage) {
    Open("Season");
    Shot("pass-wide");
    const Node& page = *Find("UITaskPassedView");
    EXPECT_NEAR(Find("UITaskPassedView/List")->RectIn(page).Size().x, 1080, 0.5f);
    const Vec2 header = Find("UITaskPassedView/Season")->Size();
    const Vec2 picture = Find("UITaskPassedView/Season")->Get<Image>().GetSprite()->Size();
    EXPECT_NEAR(header.x, page.Size().x, 0.5f);
    // The height follows the proportions of the picture: one of 1080 by 270 on a page 2160 wide
    // would be 540 high.
    EXPECT_NEAR(header.y, header.x * picture.y / picture.x, 0.5f);
    // The y axis points up, so the top of the list has to lie below the bottom of the header.
    EXPECT_LT(Find("UITaskPassedView/List")->RectIn(page).max.y, Find("UITaskPassedView/Season")->RectIn(page).min.y);
}

}  // namespace
}  // namespace Yoln::Testing
