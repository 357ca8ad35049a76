/*
 * Runs the account client against queued replies and checks what ends up in the shared DataMgr. A
 * test queues replies in the order in which the requests will be made, calls the client, and lets
 * Settle step the game until the queue is empty. Checks placed before Settle see what the client
 * changes at once, and those after it see what the reply confirmed, corrected or took back.
 */
#include "CannedHttp.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Shop.h"
#include "core/util/TimeHelper.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using namespace testing;

class AccountApi : public CannedHttp {
protected:
    // The account that most tests start from. Its "props" and "other_info" are JSON packed as text
    // inside JSON, and some of their values are malformed on purpose: the count "x" and the loot
    // stamp "1@x".
    void LogIn() {
        Accept(R"({"user":{"id":7,"user_id":"me","money":5000000000,"props":"{\"I10\":3,\"I2\":\"x\"}",
                   "other_info":"{\"guide\":\"3\",\"loot\":\"1@x\",\"daily\":\"9,5|10,2\"}"}})");
        LoginMgr::Instance().Login({});
        Settle();
    }
    static DataMgr& Store() { return DataMgr::Instance(); }
    static APIMgr& Api() { return APIMgr::Instance(); }
};

TEST_F(AccountApi, EvenARefusalSetsTheClock) {
    // The code is text here and a number in other replies; both forms must be understood.
    Reply(R"({"code":"500","time":1800000000})");
    Api().GetDetail([](const ApiResponseData&) { ADD_FAILURE() << "a refusal was passed on"; });
    Settle();
    EXPECT_NEAR(TimeHelper::TimestampSeconds(), 1'800'000'000, 2);
    // Nobody has logged in yet, so the user id goes out as null.
    EXPECT_THAT(requests.at(0), AllOf(StartsWith("POST /api/game/getDetail "), EndsWith(R"({"user_id":null})"),
                                      Not(HasSubstr("Content-Type"))));
}

TEST_F(AccountApi, ALoginCanBeRetriedAfterEachKindOfFailure) {
    // Well-formed JSON, but nested 5000 deep; it must end as an ordinary failed login.
    const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
    // In turn: a refusal, a success without data, a reply that is not JSON, and one nested too
    // deeply.
    for (const std::string& body : std::vector<std::string>{R"({"code":500})", R"({"code":200})", "<html>", tooDeep}) {
        bool failed = false;
        Reply(body);
        LoginMgr::Instance().Login({}, [&] { failed = true; });
        Settle();
        ASSERT_TRUE(failed);
    }
    // The same LoginMgr must still be usable after four failures.
    LogIn();
    EXPECT_THAT(LoginMgr::Instance().Team->Members, ElementsAre("me"));
}

TEST_F(AccountApi, SkipsOnlyTheMalformedPackedValues) {
    LogIn();
    EXPECT_EQ(Store().userInfo()->GuideStatus, 3);
    // "9,5|10,2" has three fields between commas; the expected values are the middle one, "5|10",
    // split at the bar.
    EXPECT_THAT(Store().dailyAmount, ElementsAre("5", "10"));
    EXPECT_EQ(Store().lootStamp, 0);
    EXPECT_THAT(Store().userInfo()->Props, ElementsAre(ItemVO{"I10", 3}));
    // The money, 5000000000, does not fit an int, so the item count stops at the largest int
    // instead of wrapping round.
    EXPECT_EQ(Store().GetUserItem("I3").Count, std::numeric_limits<int>::max());
}

TEST_F(AccountApi, AnUnreadablePackedTextKeepsTheItemsAndBackdrops) {
    LogIn();
    Store().userInfo()->CurrentScene();
    Accept(R"({"user":{"user_id":"me","money":1,"props":"{","other_info":"{"}})");
    Store().GetUserDetail();
    Settle();
    // Shows that the reply was applied, so the values below were kept and not merely left by a
    // reply that was ignored.
    EXPECT_EQ(Store().userInfo()->money, 1);
    // Still the count of 3 for "I10" from the login, because the new "props" text cannot be read.
    EXPECT_EQ(Store().CashCoupon(), 3);
    EXPECT_THAT(Store().userInfo()->BgList, SizeIs(1));
}

TEST_F(AccountApi, AnEmptyOrMalformedReplyChangesNothing) {
    LogIn();
    const UserInfoVOPtr before = Store().userInfo();
    Accept("null");
    Store().GetUserDetail();
    Settle();
    // The hero part is fine, but the crown count is not a number. The whole reply is then
    // rejected, so no hero may be added either.
    Accept(R"({"user":{"user_id":"me"},"hero":{"hero_id":"h1"},"battle":{"crown":"many"}})");
    // The optional tells a callback that never ran from one that ran with null.
    std::optional<HomeHeroVOPtr> answer;
    Api().UpgradeHero("h1", 2, [&](const HomeHeroVOPtr& hero) { answer = hero; });
    Settle();
    EXPECT_THAT(answer, Optional(IsNull()));
    // Compares the pointers: the account object itself must not have been replaced.
    EXPECT_EQ(Store().userInfo(), before);
    EXPECT_THAT(Store().heroes, IsEmpty());
}

TEST_F(AccountApi, AChestIsBusyUntilItsOpeningFails) {
    LogIn();
    Refuse();
    Store().OpenBox(0);
    // An id of -1 marks the chest as busy from the call until the reply; the refusal has to bring
    // the old id back.
    EXPECT_EQ(Store().userInfo()->id, -1);
    Settle();
    EXPECT_EQ(Store().userInfo()->id, 7);
}

TEST_F(AccountApi, ARefusedMailClaimIsTakenBack) {
    LogIn();
    const auto mail = std::make_shared<MailVO>(MailVO{.mail_id = "m", .attachment = "I8:100", .status = MailVO::kRead});
    // Two replies are needed: the refusal of the claim, and then the account details that the
    // client fetches because of it.
    Refuse();
    Accept(R"({"user":{"user_id":"me","diamond":0}})");
    Api().changeMailStatus({mail}, MailVO::kClaimed);
    // The 100 diamonds are credited before any reply has come. The refusal resets the mail's
    // status, and the fetched account sets the diamonds back to 0.
    EXPECT_EQ(Store().userInfo()->diamond, 100);
    Settle();
    EXPECT_EQ(mail->status, MailVO::kRead);
    EXPECT_EQ(Store().userInfo()->diamond, 0);
}

TEST_F(AccountApi, AClaimAnsweredWithoutItsTaskCanBeMadeAgain) {
    LogIn();
    const auto task = std::make_shared<TaskWeeklyVO>();
    task->task_pos = "a";
    task->status = TaskStatus::kClaimable;
    Store().weeklyTasks.assign(1, task);
    // A success that does not contain the task. The claim shown at once must be undone, or the
    // player could not claim again.
    Accept(R"({"reward":[]})");
    bool finished = false;
    Api().finishDailyTask("a", [&] { finished = true; });
    EXPECT_EQ(task->status, TaskStatus::kClaimed);
    Settle();
    EXPECT_TRUE(finished);
    EXPECT_THAT(Store().weeklyTasks, ElementsAre(task));
    EXPECT_EQ(task->status, TaskStatus::kClaimable);
}

TEST_F(AccountApi, FindsWeeklyTasksByWeekAndDayAndSkipsUnknownOnes) {
    LogIn();
    // Only the first row matches a known task, with week 2 in "task_pos" and day 3 in "task_id".
    // The others have an unknown week, a week that is not a number, and an unknown day.
    Accept(R"({"t":1,"weekly":[{"task_pos":"2","task_id":"3"},{"task_pos":"5","task_id":"1"},
               {"task_pos":"x","task_id":"1"},{"task_pos":"1","task_id":"0"}]})");
    Api().getAllTask();
    Settle();
    ASSERT_THAT(Store().weeklyTasks, SizeIs(1));
    EXPECT_EQ(Store().weeklyTasks[0]->WeeklyWeek(), "2");
    EXPECT_EQ(Store().weeklyTasks[0]->WeeklyDay(), "3");
}

TEST_F(AccountApi, AWholeHeroNeverLowersAnOwnedOne) {
    LogIn();
    Store().AddHeroCard(std::make_shared<HomeHeroVO>(HomeHeroVO{.hero_id = "h1", .level = 3}));
    // A count of 0 stands for a whole hero and a positive count for fragments. The owned h1 stays
    // at level 3, the new h2 starts at level 1, and h3 has only fragments and stays at level 0.
    for (const ItemVO& item : {ItemVO{"h1", 0}, ItemVO{"h2", 0}, ItemVO{"h3", 5}}) Store().ChangeUserItem(item);
    EXPECT_EQ(Store().GetUserHeroFrame("h1")->level, 3);
    EXPECT_EQ(Store().GetUserHeroFrame("h2")->level, 1);
    EXPECT_EQ(Store().GetUserHeroFrame("h3")->level, 0);
}

TEST_F(AccountApi, MovesThePlayersRankingRowByTheirPresentCrowns) {
    LogIn();
    Store().battleInfo = std::make_shared<HomeBattleVO>(HomeBattleVO{.crown = 75});
    // The player's row is out of date, with 60 crowns against the present 75. That lies between 80
    // and 70, so the row moves from place 3 to 2, and its change grows from 1 to 2.
    Store().UpdateRanking("1", {{.order = 3, .userId = "me", .crown = 60, .changes = 1},
                                {.order = 1, .userId = "a", .crown = 80},
                                {.order = 2, .userId = "b", .crown = 70}});
    const RankingVO mine = Store().GetRankingListOrdered("1").at(1);
    EXPECT_EQ(std::tie(mine.userId, mine.order, mine.changes), std::tuple("me", 2, 2));
}

TEST_F(AccountApi, FetchesTheRankingPageByPageUntilAShortOne) {
    LogIn();
    // Drops the login request, so that the counts below cover the ranking alone.
    requests.clear();
    bool called = false;
    // This list is answered inside the call, without a request.
    Store().QueryRanking("0", [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_THAT(requests, IsEmpty());

    std::string rows;
    for (int place = 1; place <= 40; ++place)
        rows += fmt::format(R"({}"{}":["u{}","n","a",{},0])", place > 1 ? "," : "", place, place, 100 - place);
    // Replies set the game's clock, so this one carries the present time and leaves the waits
    // below undisturbed. Doubled braces are literal ones in a format string.
    Accept(fmt::format(R"({{"time":{},"rank":{{{}}}}})", TimeHelper::TimestampSeconds(), rows));
    Store().QueryRanking("1", {});
    Settle();
    Wait(1.5);
    Store().QueryRanking("1", {});
    // May be queued after the query, because the server holds a request until it has a reply for
    // it.
    Accept(R"({"rank":{"41":["u41","n","a",1,0]}})");
    Settle();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0], EndsWith(R"("page":1,"adCode":"1"})"));
    // After 40 rows the next request is for page 3, not page 2.
    EXPECT_THAT(requests[1], EndsWith(R"("page":3,"adCode":"1"})"));
    EXPECT_THAT(Store().GetRankingListOrdered("1"), SizeIs(41));

    Wait(1.5);
    called = false;
    // The single row of the last reply marked the end of the list, so this call answers at once.
    Store().QueryRanking("1", [&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(AccountApi, ClaimedAttachmentsAreCreditedAtOnceAndShownMergedPerItem) {
    LogIn();
    const auto mail = [](std::string id, std::string attachment) {
        return std::make_shared<MailVO>(MailVO{.mail_id = std::move(id), .attachment = std::move(attachment)});
    };
    const std::int64_t gold = Store().userInfo()->money;
    // The reply brings no items; the credits checked below come from the attachments alone.
    Accept("null");
    Api().changeMailStatus({mail("a", "I3:100,c43:5"), mail("b", "I3:50"), mail("c", "I3:7|a1")}, MailVO::kClaimed);
    // 100 + 50 + 7 = 157, already there before the reply is handled.
    EXPECT_EQ(Store().userInfo()->money, gold + 157);
    EXPECT_EQ(Store().GetUserItem("c43").Count, 5);
    std::vector<ItemVO> shown;
    // Allows one popup more than expected, so that an item shown twice would turn up in the list.
    for (int popup = 0; popup < 3 && WaitUntil([] { return IsShown("UIGetItemView/Take"); }, 120); ++popup) {
        const auto& screens = ContextMgr::Instance();
        // An open popup may be held by either collection, so both are searched.
        for (const auto* open : {&screens.ContextStack(), &screens.SingleList()}) {
            for (const ContextPtr& context : *open) {
                if (const auto got = std::dynamic_pointer_cast<UIGetItemContext>(context)) shown.push_back(got->item);
            }
        }
        Tap("UIGetItemView/Take");
    }
    // The two plain amounts of "I3" are merged into 150. The 7 from "I3:7|a1" are credited but not
    // part of this popup; the box view is expected after it.
    EXPECT_THAT(shown, ElementsAre(ItemVO{"I3", 150}, ItemVO{"c43", 5}));
    EXPECT_TRUE(WaitUntil([] { return IsShown("UIOpenBoxView"); }, 120));
}

TEST_F(AccountApi, PurchasesTakeThePriceAndGiveTheRewardAtOnce) {
    LogIn();
    const Shop& pack = *ConfigMgr::Instance().Get<Shop>("2");
    const auto gold = [] { return Store().userInfo()->money; };
    std::int64_t before = gold();
    // Returns the gold at the last check less the gold now, and moves the mark forward. A gain is
    // therefore negative.
    const auto spent = [&] { return std::exchange(before, gold()) - gold(); };

    // The same pack gives 12000 the first time and 6000 the second.
    for (const std::int64_t reward : {12000, 6000}) {
        // The reply names no reward, so the client has to work out the credit itself.
        Accept("{}");
        Api().buyShopItem(pack, {});
        Settle();
        EXPECT_EQ(spent(), -reward);
    }
    // In an offer such as "1:c43:10:500:0", the checks below rely on position 1, item c43, amount
    // 10 and price 500.
    Accept(R"({"user_shop":{"card_shop":"1:c43:10:500:0,2:h6:5:800:0","refresh_card_num":3}})");
    Api().refreshCard({});
    Settle();
    EXPECT_EQ(spent(), 6000);
    Refuse();
    Api().buyCard("1", {});
    Settle();
    // A refused purchase must leave the gold as it was before the call.
    EXPECT_EQ(spent(), 0);
    Accept(R"({"skill":{"skill_id":"c43","fragment":10},"user_shop":{"refresh_card_num":3}})");
    Api().buyCard("1", {});
    Settle();
    EXPECT_EQ(spent(), 500);
    EXPECT_EQ(Store().GetUserItem("c43").Count, 10);
}

TEST_F(AccountApi, HoldsCountsAndLevelsButNotIdsToTheLargestCount) {
    LogIn();
    Accept(R"({"skill":{"id":2147483647,"skill_id":"c43","fragment":2147483647,"level":2147483647},
               "user_shop":{"card_shop":"1:c43:10:500:0","refresh_card_num":2147483647,"buy_one_bt":-2147483648}})");
    Api().buyCard("1", {});
    Settle();
    const HomeSkillVO& card = *Store().GetUserCardFrame("c43");
    // The id keeps its full value, since a changed id would name another record; the counts are
    // cut to the largest one allowed. Negative counts are held to the same size below zero.
    EXPECT_EQ(std::tie(card.id, card.fragment, card.level),
              std::tuple(std::numeric_limits<int>::max(), Wire::kLargestCount, Wire::kLargestCount));
    EXPECT_EQ(std::tie(Store().mallData->refresh_card_num, Store().mallData->buy_one_bt),
              std::tuple(Wire::kLargestCount, -Wire::kLargestCount));
}

}  // namespace
}  // namespace Yoln::Testing
