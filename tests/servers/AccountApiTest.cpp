/*
 * Exercises the account server through its HTTP interface and, for settlement, tasks and storage,
 * through direct calls. Http sends raw requests, Post returns the reply with its code, and Api
 * returns the content of a reply that must succeed. ChangeAccount sets up a state that would take
 * long to play for, Finish settles a match without playing it, and AccountOf reads back what was
 * stored. Time passes when a test moves now forward, so daily limits and waiting times need no
 * real waiting.
 */
#include <unistd.h>

#include "servers/accounts/Chests.h"
#include "servers/accounts/Progress.h"
#include "servers/accounts/Settlement.h"
#include "support/servers/ServersTest.h"

namespace Yoln::Servers {
namespace {

class AccountApiTest : public ServersTest {
protected:
    // Logging in creates the account on first sight of an open_id and finds it again later. A
    // reply without user data throws in at(), which fails the test.
    Json LogInDevice(const std::string& openId) {
        const Json body{{"plat", "qvl"}, {"open_id", openId}, {"inviter", ""}};
        return Json::parse(Http("POST", "/api/user/login1", body.dump()).body).at("data").at("user");
    }

    // Some members hold JSON as text inside the JSON reply and need a second parse.
    static Json Unpack(const Json& user, const char* member) { return Json::parse(user.at(member).get<std::string>()); }

    Earnings Finish(int roomSize, int place, bool inTeam = false) {
        Earnings earned;
        const MatchResult result{roomSize, place, inTeam};
        // Settling inside ChangeAccount makes the outcome part of the stored account, where later
        // requests find it. The earnings are copied out through the reference.
        servers.ChangeAccount(me, [&](Account& account) { earned = Settle(servers.Shared(), account, result); });
        return earned;
    }

    const std::string me = servers.AddVeteran("me");
};

TEST_F(AccountApiTest, ADeviceKeepsItsAccountAndStartsInTheTutorial) {
    // The id contains a quote and SQL words, and must be kept as mere data: the second login has
    // to find the same account by it.
    const Json user = LogInDevice("phone'); DROP TABLE accounts; --");
    EXPECT_EQ(Unpack(user, "other_info").at("guide"), "0");
    Api(user.at("user_id"), "guide", {{"data", "2"}});

    const Json again = LogInDevice(user.at("open_id"));
    EXPECT_EQ(again.at("user_id"), user.at("user_id"));
    EXPECT_EQ(Unpack(again, "other_info").at("guide"), "2");

    const Json detail = Api(user.at("user_id"), "getDetail");
    EXPECT_EQ(detail.at("battle").at("scene"), "FourBuild");
    EXPECT_EQ(detail.at("battle").at("crown"), -1);
    EXPECT_EQ(detail.at("heroes").at(0).at("hero_id"), "h1");
    EXPECT_EQ(detail.at("heroes").at(0).at("fragment"), 5);
    EXPECT_EQ(detail.at("heroes").at(0).at("level"), 1);
}

TEST_F(AccountApiTest, AVeteranHasEverythingUnlockedAndSomethingToClaim) {
    // This must be set before the login, because the login creates the account.
    servers.Options().veterans = true;
    const Account account = servers.AccountOf(LogInDevice("other").at("user_id"));
    EXPECT_EQ(account.guide, kTutorialFinished);
    EXPECT_EQ(account.standing.scene, "EightBuild");
    EXPECT_GT(account.standing.crown, 0);
    EXPECT_TRUE(HasFeature(tables, account, Feature::kBounty));
    EXPECT_EQ(StatusOf(tables, account.daily.slots[0]), TaskStatus::Claimable);
}

TEST_F(AccountApiTest, BadRequestsGetAnErrorAndChangeNothing) {
    const std::string nick = servers.AccountOf(me).nick;
    // The bodies go from no JSON, through a wrong shape and unusable ids, to 20000 nested arrays
    // that never close. Each must get a regular error reply, bearing the server's time.
    for (const std::string& body : {std::string("not json"), std::string("[]"), std::string(R"({"user_id":null})"),
                                    std::string(R"({"user_id":"1"})"), std::string(20000, '[')}) {
        const Json reply = Json::parse(Http("POST", "/api/game/getDetail", body).body);
        EXPECT_NE(reply.at("code"), "200");
        EXPECT_EQ(reply.at("time"), servers.Shared().NowSeconds());
    }
    // The nick is valid and the avatar is not a text. The request must fail as a whole, so the
    // nick may not change either, which is compared below.
    EXPECT_NE(Post(me, "changeInfo", {{"nick", "half done"}, {"avatar", 7}}).at("code"), "200");
    EXPECT_NE(Post(me, "changeBg", {{"scene", "not mine"}}).at("code"), "200");
    EXPECT_EQ(servers.AccountOf(me).nick, nick);
    // An unknown path is refused by HTTP status, unlike the requests above, whose refusal is a
    // code within the reply. A body of 100000 bytes gets no HTTP answer at all, while 20000 bytes
    // were still read.
    EXPECT_EQ(Http("POST", "/api/game/nothing", "{}").status, 404);
    EXPECT_EQ(Http("POST", "/api/game/getDetail", std::string(100000, ' ')).status, 0);
}

TEST_F(AccountApiTest, APlannedFaultSpoilsOneReply) {
    // A planned fault is used up by the next request of that name. Neither the refused nor the
    // garbled request may apply the change, so the third, identical one is the first to set the
    // nick.
    servers.RefuseNext("changeInfo");
    const Json change{{"nick", "Ada"}, {"avatar", ""}};
    EXPECT_NE(Post(me, "changeInfo", change).at("code"), "200");
    servers.GarbleNext("changeInfo");
    EXPECT_THROW(Post(me, "changeInfo", change), Json::parse_error);
    EXPECT_NE(servers.AccountOf(me).nick, "Ada");
    EXPECT_EQ(Api(me, "changeInfo", change).at("user").at("nick"), "Ada");
}

TEST_F(AccountApiTest, ServesRemoteFilesFromTheirFolderOnly) {
    const std::string picture = Json::parse(Http("GET", "/gg.json").body).at(0).at("image");
    // The file gives a full address. The base must be at its start, since the next step cuts off
    // that many characters to get the path.
    ASSERT_THAT(picture, testing::StartsWith(servers.ApiBase()));
    EXPECT_THAT(Http("GET", picture.substr(servers.ApiBase().size())).body, testing::StartsWith("\x89PNG"));
    // The ways out of the folder are tried plain, percent-encoded and as an absolute path; the
    // folder itself is not served either.
    for (const char* path : {"/../bundles/others", "/files/%2e%2e/%2e%2e/bundles/others", "//etc/passwd", "/files"}) {
        EXPECT_EQ(Http("GET", path).status, 404) << path;
    }
}

TEST_F(AccountApiTest, ChecksChatTexts) {
    EXPECT_EQ(Api(me, "secCheck", {{"msg", "你好"}}).at("result").at("suggest"), "pass");
    EXPECT_NE(Api(me, "secCheck", {{"msg", "出售外挂"}}).at("result").at("suggest"), "pass");
}

TEST_F(AccountApiTest, AMatchSpendsATicketOnAChestThatIsCreditedOnce) {
    // Before a match has been settled there is nothing to pay for a chest with; the match below
    // earns it, and opening brings lightning back to 0.
    EXPECT_NE(Post(me, "openBox").at("code"), "200");
    Finish(8, 1);
    const Json opened = Api(me, "openBox");
    const Json chest = Unpack(opened.at("user"), "box_info");
    const Box box = Box::Parse(chest.at("last_in").get<std::string>());
    EXPECT_EQ(chest.at("num"), 2);
    EXPECT_EQ(opened.at("battle").at("lightning"), 0);
    EXPECT_EQ(box.draws.size(), 5u + 2u);  // first of eight, and a streak of three
    // A chest holds one item, and one more for each draw whose name begins with q.
    EXPECT_EQ(std::ssize(box.items), 1 + std::ranges::count(box.draws, 'q', [](const auto& draw) { return draw[0]; }));
    // Opening again before confirming returns the same chest, so a repeated request costs no
    // second ticket and draws nothing new.
    EXPECT_EQ(Unpack(Api(me, "openBox").at("user"), "box_info"), chest);

    const Reward& first = box.items.at(0);
    // Opening does not credit the items; confirming does, and empties last_in. The count is
    // therefore taken between the two, and a second confirmation is refused.
    const auto before = CountOf(servers.AccountOf(me), first.id);
    EXPECT_EQ(Unpack(Api(me, "confirmBox").at("user"), "box_info").at("last_in"), "");
    EXPECT_NE(Post(me, "confirmBox").at("code"), "200");
    EXPECT_EQ(CountOf(servers.AccountOf(me), first.id), before + first.count);
}

TEST_F(AccountApiTest, TicketsComeBackWithTimeUpToThree) {
    servers.ChangeAccount(me, [](Account& account) { account.chest.tickets = 0; });
    // Each call asks the server to bring the tickets up to date, so the first one also starts the
    // waiting time.
    const auto chest = [&] { return Unpack(Api(me, "updateBoxInfo").at("user"), "box_info"); };
    const UnixSeconds start = chest().at("last_time");
    now += 31min;
    EXPECT_EQ(chest().at("num"), 1);
    // After 31 minutes one ticket is due and a second is not. The start moves on by one full
    // period rather than to the present, so the time left over counts towards the next ticket.
    EXPECT_EQ(chest().at("last_time"), start + Chest::kSecondsPerTicket);
    now += 24h;
    EXPECT_EQ(chest().at("num"), 3);
    // With all three tickets there, nothing is being waited for, and the start time is 0.
    EXPECT_EQ(chest().at("last_time"), 0);
}

TEST_F(AccountApiTest, ABrokenStreakIsKeptForGoldOrGivenUp) {
    servers.ChangeAccount(me, [](Account& account) { account.standing.winningStreak = 5; });
    Finish(8, 5);
    // Gold is read after the match is settled, so the difference below is the price alone.
    const auto gold = servers.AccountOf(me).gold;
    const Json kept = Api(me, "keepWin", {{"keep", 1}});
    EXPECT_EQ(kept.at("battle").at("winning_streak"), 5);
    EXPECT_EQ(kept.at("user").at("money"), gold - 6000);
    // Once kept, the streak is no longer broken, and there is nothing to pay for a second time.
    EXPECT_NE(Post(me, "keepWin", {{"keep", 1}}).at("code"), "200");

    Finish(8, 8);
    const Json givenUp = Api(me, "keepWin", {{"keep", 0}}).at("battle");
    EXPECT_EQ(givenUp.at("winning_streak"), 0);
    EXPECT_EQ(givenUp.at("last_winning_streak"), 0);
}

TEST_F(AccountApiTest, SettlementFloorsCrownsAndCapsTheDaysLoot) {
    servers.ChangeAccount(me, [](Account& account) {
        account.standing.crown = 30;
        account.lootToday.exp = 195;
    });
    const int points = servers.AccountOf(me).points;
    // Last of six costs more crowns than 30 can cover, or just as many, and the total stops at 0.
    // The next match therefore starts from 0, and its total is also its gain.
    EXPECT_EQ(Finish(6, 6, true).totalCrowns, 0);
    EXPECT_EQ(Finish(8, 2, true).totalCrowns, 80 + 20);
    // The day's experience stood at 195 and stops at 200, so 5 points are credited. The same place
    // on the next day, with the limit fresh, brings 15.
    EXPECT_EQ(servers.AccountOf(me).points, points + 5);
    // The reward screen adds the last match's gain itself.
    const std::string loot = Unpack(Api(me, "getDetail").at("user"), "other_info").at("loot");
    // Of the 200 reached today, the last match's 5 are left out: 200 - 5 = 195.
    EXPECT_THAT(loot, testing::EndsWith("@195@0"));

    now += 24h;
    Finish(8, 2);
    EXPECT_EQ(servers.AccountOf(me).points, points + 5 + 15);
}

TEST_F(AccountApiTest, TasksCountOnlyTheirOwnDeedsInOpenChapters) {
    // This is a copy, so what Record adds below stays in the test and is not stored.
    Account account = servers.AccountOf(servers.AddNewcomer("new"));
    const auto progress = [&](TaskAction action, bool inOpenChapter) {
        int sum = 0;
        for (const Task& task : account.season.tasks) {
            const TaskRow& row = tables.tasks.Get(task.id);
            // For a newcomer week 1 is the open chapter; tasks of other weeks must not move yet.
            if (row.action == action && (row.week == 1) == inOpenChapter) sum += task.progress;
        }
        return sum;
    };
    // Eighth place is too low for the ranking tasks, while first place counts. The deed must not
    // spill over into locked chapters or into tasks for wins.
    Record(servers.Shared(), account, {.action = TaskAction::Ranking, .measure = 8});
    EXPECT_EQ(progress(TaskAction::Ranking, true), 0);
    Record(servers.Shared(), account, {.action = TaskAction::Ranking, .measure = 1});
    EXPECT_GT(progress(TaskAction::Ranking, true), 0);
    EXPECT_EQ(progress(TaskAction::Ranking, false), 0);
    EXPECT_EQ(progress(TaskAction::Win, true), 0);
}

TEST_F(AccountApiTest, AccountsOutliveTheProgram) {
    // The process id keeps test programs that run at the same time off each other's file.
    const auto file = std::filesystem::path(testing::TempDir()) / ("yoln-accounts-" + std::to_string(getpid()));
    // Each AccountStore here is a temporary that is gone at the end of its statement, so the next
    // one can know the account from the file alone. Add returns the account with the id to look it
    // up by.
    const std::string userId = AccountStore(file).Add(servers.AccountOf(me)).userId;
    AccountStore(file).Update(userId, [](Account& account) { account.mails.at(0).status = Mail::Status::Claimed; });

    const Account stored = AccountStore(file).Find(userId).value();
    EXPECT_EQ(stored.gold, servers.AccountOf(me).gold);
    EXPECT_EQ(stored.mails.at(0).status, Mail::Status::Claimed);
    std::filesystem::remove(file);
}

TEST_F(AccountApiTest, APortInUseIsNamed) {
    // The member pointer chooses which port collides. The others stay 0, which lets the system
    // pick free ones, so the error can come from the chosen port alone.
    for (int Settings::*port : {&Settings::httpPort, &Settings::lobbyPort}) {
        World other({.httpPort = 0, .lobbyPort = 0, .battlePort = 0, .assets = servers.Options().assets},
                    [&] { return now; });
        other.settings.*port = servers.Options().*port;
        EXPECT_THAT([&] { LocalServers second(other); }, testing::ThrowsMessage<std::runtime_error>(
                                                             testing::HasSubstr(std::to_string(other.settings.*port))));
    }
}

}  // namespace
}  // namespace Yoln::Servers
