/*
 * These journeys read, claim and delete mails through the mailbox page and check each step against
 * the account on the server and the client's own copy. OpenMailbox leads every case in, waiting
 * for the mails before it taps. Two cases tap at once after a page has closed, and the last
 * replaces the whole mailbox to test long lists and odd contents.
 */
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;
using Status = Servers::Mail::Status;

class Mailbox : public Journey {
protected:
    Mailbox() { servers.Options().sociableBots = false; }

    void OpenMailbox() {
        GoHome();
        // The mails arrive separately from the home page, so the mailbox is opened only once the
        // client holds some.
        Await([] { return !DataMgr::Instance().mails().empty(); });
        Tap("UIHomeBattleView/Mail");
        AwaitShown("UIMailView/Item");
    }

    void TakeRewards(int popups) {
        // Each reward has its own popup, so the caller must pass the exact number: one too few
        // leaves a popup over the page.
        for (int i = 0; i < popups; ++i) Tap("UIGetItemView/Take");
    }

    // Counts on the server's account, so a status shown only on the screen does not pass.
    auto StoredWith(Status status) const {
        return std::ranges::count(StoredAccount().mails, status, &Servers::Mail::status);
    }
};

TEST_F(Mailbox, AMailIsReadClaimedAndDeleted) {
    OpenMailbox();
    const auto gems = StoredAccount().gems;
    Shot("mail");
    EXPECT_EQ(TextOf("UIMailView/Counters"), "全部 4 未读 4 可领取 3");
    EXPECT_EQ(TextOf("UIMailView/Item[0]"), "排位赛周奖励 300 5 1天前");

    Tap("UIMailView/Item[0]");
    // Opening a letter is enough to mark it read on the server, without claiming it.
    Await([&] { return StoredWith(Status::Read) == 1; });
    Wait(0.5);
    Shot("mail-open");
    EXPECT_EQ(TextOf("UIMailDetailView/Date"), "发送时间：2026/03/01");
    Tap("UIMailDetailView/Close");
    EXPECT_THAT(TextOf("UIMailView/Content"), HasSubstr("待领取"));

    // Rows count from 0, so 3 is the last of the four mails.
    Node& last = ScrollToRow("UIMailView/List", 3);
    Tap(last);
    Tap("UIMailDetailView/Claim");
    TakeRewards(2);
    EXPECT_EQ(StoredAccount().gems, gems + 300);
    EXPECT_EQ(DataMgr::Instance().userInfo()->diamond, gems + 300);
    Tap("UIMailDetailView/Delete");
    // Deleting the claimed mail leaves three. The one that was opened but not claimed still counts
    // as 未读, so that figure is 3 and not 2, while the claimable ones drop from 3 to 2.
    EXPECT_EQ(TextOf("UIMailView/Counters"), "全部 3 未读 3 可领取 2");

    SwipeFromLeftEdge();
    Tap("UIHomeBattleView/Mail");
    AwaitShown("UIMailView/Item");
}

TEST_F(Mailbox, ClaimingAndDeletingAllLeavesItEmpty) {
    OpenMailbox();
    const auto gold = StoredAccount().gold;
    Tap("UIMailView/ClaimAll");
    TakeRewards(5);
    EXPECT_EQ(StoredAccount().gold, gold + 1500);
    EXPECT_EQ(DataMgr::Instance().userInfo()->money, gold + 1500);
    Wait(0.5);
    Shot("mail-claimed");

    Tap("UIMailView/DeleteAll");
    // Deleting all spares the unread mail, which had nothing to claim; it goes only after it has
    // been opened below.
    Await([] { return TextOf("UIMailView/Counters") == "全部 1 未读 1 可领取 0"; });
    Tap("UIMailView/Item");
    Tap("UIMailDetailView/Close");
    Tap("UIMailView/DeleteAll");
    AwaitShown("UIMailView/Empty");
    Shot("mail-empty");
    // Counts cannot be negative, so a sum of 0 means that no mail is left in any of the three
    // states.
    EXPECT_EQ(StoredWith(Status::New) + StoredWith(Status::Read) + StoredWith(Status::Claimed), 0);
}

TEST_F(Mailbox, ClaimAllTakesTheFirstTapRightAfterALetter) {
    // As long as a busy phone may take to draw the mailbox again.
    constexpr double kStalledFrame = 0.4;
    OpenMailbox();
    Tap("UIMailView/Item[0]");
    Tap("UIMailDetailView/Close");
    // Tapped by position right after the letter closes, with a long frame, so the button must
    // accept the first touch.
    TapAt(ShownPart(*Find("UIMailView/ClaimAll"))->Center(), {kStalledFrame});
    TakeRewards(5);
    EXPECT_EQ(StoredWith(Status::Claimed), 3);
    EXPECT_EQ(TextOf("UIMailView/Counters"), "全部 4 未读 1 可领取 0");
}

TEST_F(Mailbox, TheHomePageTakesATapAtOnceAfterASwipeBack) {
    OpenMailbox();
    SwipeFromLeftEdge();
    // The tap goes to the button's position without waiting for the page to settle after the
    // swipe.
    TapAt(ShownPart(*Find("UIHomeBattleView/Mail"))->Center());
    AwaitShown("UIMailView/Item");
}

TEST_F(Mailbox, ManyOddMailsTakeOnlyAScreenfulOfRows) {
    SignUp();
    // Each time is i times 2^31, so mails 0 and 2 already lie 2^32 apart and a difference cut to
    // 32 bits would break the order. The LL keeps the shift itself from overflowing an int.
    servers.ChangeAccount(userId, [](Servers::Account& account) {
        account.mails.clear();
        for (int i = 0; i < 500; ++i) {
            // Times more than 32 bits apart, and an attachment that no table knows.
            account.mails.push_back({std::to_string(i), fmt::format("<size=99>{}", i), "", "h999:1", i * (1LL << 31)});
        }
    });
    OpenMailbox();
    // The latest time comes first, so mail 499 is on top and mail 0 in row 499. The size tag must
    // appear as plain text.
    EXPECT_EQ(TextOf("UIMailView/Item/TitleUp"), "<size=99>499");
    EXPECT_THAT(TextOf(ScrollToRow("UIMailView/List", 499)), HasSubstr("<size=99>0 h999"));
    // Rows are reused while scrolling: 500 mails may never need 15 nodes.
    EXPECT_LT(Find("UIMailView/Content")->ChildCount(), 15);

    Tap(ScrollToRow("UIMailView/List", 499));
    Tap("UIMailDetailView/Claim");
    AwaitShown("UIGetItemView/Take");
    // With no table entry to name it, the reward shows its raw id and can still be claimed.
    EXPECT_EQ(TextOf("UIGetItemView/Name"), "h999");
}

}  // namespace
}  // namespace Yoln::Testing
