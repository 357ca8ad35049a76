#include <fstream>

#include "core/config/records/Item.h"
#include "engine/ui/Canvas.h"
#include "guide/GuideMgr.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "servers/accounts/AccountStore.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using Servers::Fault;

class AccountFaults;

struct Endpoint {
    const char* name;
    /// From the idle home page to the screen that asks.
    void (AccountFaults::*open)();
    /// What the player does there to make it ask.
    void (AccountFaults::*ask)();
    /// Whether a granted request changes the account.
    bool changes = true;
    /// How long the screen waits before it asks again after a failure.
    double backOffSeconds = 0;
    /// What the account needs before logging in for the screen to offer it.
    void (*arrange)(Account&) = nullptr;
    /// Whether the screen offers the request again after a failure. A kept streak and a bought ticket show their
    /// success before the server answers, and then no longer offer it.
    bool asksAgain = true;
    /// What the screen shows of the account besides the purse and the collections, checked against the store after
    /// each answer.
    void (AccountFaults::*agrees)() = nullptr;
};

void PrintTo(const Endpoint& endpoint, std::ostream* out) {
    *out << endpoint.name;
}

/// Each endpoint that a screen calls refuses, fails or answers rubbish once; the screen then asks again.
class AccountFaults : public Journey, public ::testing::WithParamInterface<std::tuple<Endpoint, Fault>> {
public:
    AccountFaults() { servers.Options().sociableBots = false; }

    void Hero() {
        OpenCollection("Hero");
        Tap("UIHomeHeroView/Tile");
        AwaitShown("UIHomeHeroUpView/Upgrade");
    }
    void Card() {
        OpenCollection("Card");
        Tap("UIHomeCardView/Tile");
        AwaitShown("UIHomeCardUpView/Upgrade");
    }
    void UpgradeHero() { Tap("UIHomeHeroUpView/Upgrade"); }
    void UpgradeCard() { Tap("UIHomeCardUpView/Upgrade"); }

    void Mail() {
        Await([] { return !DataMgr::Instance().mails().empty(); });
        Tap("UIHomeBattleView/Mail");
        AwaitShown("UIMailView/Item");
        Tap(ScrollToRow("UIMailView/List", 3));
        AwaitShown("UIMailDetailView/Claim");
        // Opening it marks it read.
        Await([&] { return servers.RequestCount("changeMailStatus") == 1; });
        Wait(1);
    }
    void ClaimMail() { Tap("UIMailDetailView/Claim"); }

    void Tasks() {
        Tap("UIHomeBattleView/Tasks");
        AwaitShown("ItemGroup/WeeklyItem");
    }
    void ClaimTask() { Tap("ItemGroup/WeeklyItem"); }
    void SwapTask() {
        Tap("ItemGroup/WeeklyItem/Swap");
        Tap("UICostPopView/Confirm");
    }

    void Shop() {
        Tap("HomeUI/Menus/Store");
        AwaitShown("UIMallView/Picks/Pick");
    }
    /// The smallest paid pick, a hero's.
    void BuyPick() {
        Tap("UIMallView/Pick[1]");
        Tap("UICostPopView/Confirm");
    }
    /// Gold for coupons.
    void BuyPack() {
        ScrollTo("UIMallView/Pack[0]");
        Tap("UIMallView/Pack[0]");
        Tap("UICashPonView/Pay");
    }

    void ShopTap(const std::string& path) {
        ScrollTo("UIMallView/" + path);
        Tap("UIMallView/" + path);
    }
    void RefreshShop() {
        Tap("UIMallView/Refresh");
        Tap("UICostPopView/Confirm");
    }
    void BuyGoldPass() {
        ShopTap("Pass/Buy");
        Tap("UICashPonView/Pay");
    }
    void GoldPass() {
        Shop();
        BuyGoldPass();
        AwaitShown("UIGetItemView/Take");
        Tap("UIGetItemView/Take");
    }
    void ClaimGoldPass() { ShopTap("Pass/Claim"); }
    void BuyPrivilege() {
        ShopTap("Month/Buy");
        Tap("UICashPonView/Pay");
    }

    void ClaimMilestone() { Tap("Weekly/Claim"); }
    void Chapters() {
        Tasks();
        Tap("Tabs/Week1");
        Wait(0.6);
    }
    void ClaimChapter() { Tap(ScrollToRow("UITaskChallengeView/List", 4).Child("Prize/Claim")); }
    void ChapterTasks() {
        Tasks();
        Tap("Tabs/Week2");
        Wait(0.6);
    }
    void ClaimChapterTask() { Tap("ItemGroup/ChapterItem"); }

    void MainLine() {
        Tap("UIHomeBattleView/MainLine");
        AwaitShown("UITaskView/Card/Claim");
    }
    void ClaimMainLine() { Tap("UITaskView/Card/Claim"); }

    void Season() {
        Tap("UIHomeBattleView/Season");
        AwaitShown("UITaskPassedView/Free");
    }
    void ClaimSeasonLevel() { Tap(ScrollToRow("UITaskPassedView/List", 1).Child("Free")); }

    /// A streak broken since the last login is offered back as the home page opens.
    void LostStreak() {
        Relog([](Account& account) {
            account.standing.winningStreak = 0;
            account.standing.brokenStreak = 5;
        });
        AwaitShown("UIHomeLostWinView/Keep");
    }

    /// Lightning waiting since the last login charges the chest as the home page opens; its contents are asked for
    /// then, and again by the tap that opens it while they are missing.
    void ChestAtLogIn() {
        servers.ChangeAccount(userId, [](Account& account) { account.standing.lightning = 4; });
        Restart();
    }
    void OpenChest() {
        if (IsShown("UIOpenBoxView/Strike")) return Strike();
        LogIn();
        AwaitShown("UIOpenBoxView/Strike");
        Wait(1);
        while (TextOf("UIOpenBoxView/Strike/Label") != "打开宝箱") Strike();
    }

    /// Without tickets and before the timer gives one, a match asks for one first.
    void TicketOffer() {
        Relog([now = clock.UnixMilliseconds() / 1000](Account& account) {
            account.chest.tickets = 0;
            account.chest.timerStart = now;
        });
        DismissNotices();
        // The offer fetches the shop, which deals the day's picks.
        Shop();
        Tap("HomeUI/Battle");
    }
    void BuyTicket() {
        if (!IsShown("UIAskMallView/Offer")) {
            Tap("UIHomeBattleView/Battle");
            AwaitShown("UIAskMallView/Offer");
            Wait(0.6);
        }
        Tap("UIAskMallView/Offer[0]");
        Tap("UICostPopView/Confirm");
    }
    void KeepStreak() { Tap("UIHomeLostWinView/Keep"); }

    /// The chest opened, with its contents shown.
    void OpenedChest() {
        ChestAtLogIn();
        OpenChest();
        Strike();
        AwaitShown("UIOpenBoxView/Confirm");
    }
    /// A chest that was not taken is offered again at the next login.
    void TakeChest() {
        if (!IsShown("UIOpenBoxView/Confirm")) {
            Restart();
            LogIn();
            AwaitShown("UIOpenBoxView/Strike");
            Wait(1);
            for (int taps = 0; taps < 12 && !IsShown("UIOpenBoxView/Confirm"); ++taps) Strike();
        }
        Tap("UIOpenBoxView/Confirm");
    }
    /// Fragments by hero and card id, as shown and as stored.
    void ExpectCollectionsAgree() {
        std::map<std::string, int> shown;
        std::map<std::string, int> stored;
        for (const HomeHeroVOPtr& hero : DataMgr::Instance().GetUserHeroPack()) shown[hero->hero_id] = hero->fragment;
        for (const HomeSkillVOPtr& card : DataMgr::Instance().GetUserCardPack()) shown[card->skill_id] = card->fragment;
        const Account account = StoredAccount();
        for (const auto* collection : {&account.heroes, &account.cards}) {
            for (const auto& [id, collected] : *collection) stored[id] = collected.fragments;
        }
        EXPECT_EQ(shown, stored);
    }

    /// The platform answers with another name and picture.
    void Profile() {
        std::ofstream(options.dataDir / "profile.txt") << kNewNick << ",zhangfei\n";
        Tap("HomeUI/Avatar");
        AwaitShown("UIUserInfoView/Copy");
    }
    void ChangeProfile() { Tap("UIUserInfoView/Avatar"); }
    void ExpectProfileAgrees() {
        const Account stored = StoredAccount();
        EXPECT_EQ(TextOf("UIUserInfoView/Name"), stored.nick);
        EXPECT_EQ(TextOf("HomeUI/Name"), stored.nick);
        EXPECT_EQ(DataMgr::Instance().userInfo()->avatar, stored.avatar);
        EXPECT_EQ(LoginMgr::Instance().AvatarUrl, stored.avatar);
        if (stored.nick != kNewNick) {
            EXPECT_THAT(TextOf("ToptipManager"), ::testing::HasSubstr("未能获取头像和昵称"));
        }
    }

    void Home() {}
    void OpenShop() {
        if (IsShown("UIMallView")) Tap("HomeUI/Battle");
        Tap("HomeUI/Menus/Store");
    }
    void OpenRanking() {
        if (Find("UIRankingView")) Tap("UIRankingView/Back");
        Tap("UIHomeBattleView/Ranking");
    }

protected:
    static constexpr const char* kNewNick = "云游的侠客";

    const Endpoint& Asked() const { return std::get<Endpoint>(GetParam()); }

    void OpenCollection(const std::string& menu) {
        Tap("HomeUI/" + menu);
        AwaitShown("UIHome" + menu + "View/UPUP/Arrow");
    }

    /// Asks, and waits for the answer and whatever it brings to settle.
    void Ask() {
        const int asked = servers.RequestCount(Asked().name);
        (this->*Asked().ask)();
        Await([&] { return servers.RequestCount(Asked().name) > asked; });
        Wait(2);
        while (IsShown("UIGetItemView/Take")) Tap("UIGetItemView/Take");
    }

    void Relog(const std::function<void(Account&)>& change) {
        servers.ChangeAccount(userId, change);
        Restart();
        LogIn();
    }

    void Strike() {
        Tap("UIOpenBoxView/Strike");
        Wait(0.8);
    }

    std::string Stored() const { return Servers::AccountStore::Stored(StoredAccount()); }

    void ExpectAgreement() {
        EXPECT_EQ(DataMgr::Instance().userInfo()->money, StoredAccount().gold);
        EXPECT_EQ(DataMgr::Instance().userInfo()->diamond, StoredAccount().gems);
        if (Asked().agrees) (this->*Asked().agrees)();
        ExpectCollectionsAgree();
    }
};

TEST_P(AccountFaults, LoseAndGrantNothingAndLeaveTheScreenUsable) {
    SignUp();
    // Zhao Yun and the card "c1" can be upgraded, and there are coupons to spend.
    servers.ChangeAccount(userId, [arrange = Asked().arrange](Account& account) {
        account.heroes["h1"].level = account.cards["c1"].level = 1;
        account.heroes["h1"].fragments = account.cards["c1"].fragments = 7;
        account.props[Item::cashPon] = 72;
        if (arrange) arrange(account);
    });
    GoHome();
    (this->*Asked().open)();
    const std::string before = Stored();

    const Fault fault = std::get<Fault>(GetParam());
    servers.SpoilNext(Asked().name, fault);
    Ask();
    ExpectAgreement();
    // That one was carried out, and what the client was told of it could not be read.
    if (fault == Fault::Mistype) return;
    EXPECT_EQ(Stored(), before);
    if (!Asked().asksAgain) return;

    Wait(Asked().backOffSeconds);
    Ask();
    EXPECT_EQ(Stored() != before, Asked().changes);
    ExpectAgreement();
}

const Endpoint kEndpoints[] = {
    {"upgradeHero", &AccountFaults::Hero, &AccountFaults::UpgradeHero},
    {"upgradeSkill", &AccountFaults::Card, &AccountFaults::UpgradeCard},
    {"changeMailStatus", &AccountFaults::Mail, &AccountFaults::ClaimMail},
    {"finishDailyTask", &AccountFaults::Tasks, &AccountFaults::ClaimTask},
    {"changeDailyTask", &AccountFaults::Tasks, &AccountFaults::SwapTask},
    {"buyCard", &AccountFaults::Shop, &AccountFaults::BuyPick},
    {"buyShopItem", &AccountFaults::Shop, &AccountFaults::BuyPack},
    // The day's picks are dealt when the shop is first fetched.
    {"getUserShopInfo", &AccountFaults::Home, &AccountFaults::OpenShop},
    // A failed page is taken as the last for five minutes, and the rows as fresh for five more.
    {"getRanking", &AccountFaults::Home, &AccountFaults::OpenRanking, false, 600},
    {"refreshCard", &AccountFaults::Shop, &AccountFaults::RefreshShop},
    {"buyPass", &AccountFaults::Shop, &AccountFaults::BuyGoldPass},
    {"getMoneyPassReward", &AccountFaults::GoldPass, &AccountFaults::ClaimGoldPass},
    {"buyPrivilege", &AccountFaults::Shop, &AccountFaults::BuyPrivilege},
    {"getDailyAmountReward", &AccountFaults::Tasks, &AccountFaults::ClaimMilestone},
    {"getChapterReward", &AccountFaults::Chapters, &AccountFaults::ClaimChapter},
    {"finishWeeklyTask", &AccountFaults::ChapterTasks, &AccountFaults::ClaimChapterTask},
    {.name = "finishTask",
     .open = &AccountFaults::MainLine,
     .ask = &AccountFaults::ClaimMainLine,
     .arrange =
         [](Account& account) {
             account.points = 100;
             account.claimedMainLine = {"2", "3"};
             account.heroes.erase("h5");
         }},
    {.name = "getPassReward",
     .open = &AccountFaults::Season,
     .ask = &AccountFaults::ClaimSeasonLevel,
     .arrange = [](Account& account) { account.season.claimedFreeLevels.clear(); }},
    {.name = "keepWin", .open = &AccountFaults::LostStreak, .ask = &AccountFaults::KeepStreak, .asksAgain = false},
    {"openBox", &AccountFaults::ChestAtLogIn, &AccountFaults::OpenChest},
    {"confirmBox", &AccountFaults::OpenedChest, &AccountFaults::TakeChest},
    {.name = "buyBoxTicket", .open = &AccountFaults::TicketOffer, .ask = &AccountFaults::BuyTicket, .asksAgain = false},
    {.name = "changeInfo",
     .open = &AccountFaults::Profile,
     .ask = &AccountFaults::ChangeProfile,
     .agrees = &AccountFaults::ExpectProfileAgrees},
};

/// An account server that takes requests and never answers them, from the moment it has let the player log in.
class SilentAccountServer : public Journey {
public:
    SilentAccountServer() { servers.Options().sociableBots = false; }

    void LogInAndFallSilent() {
        SignUp();
        AwaitShown(kLoginButton);
        Tap(kLoginButton);
        Await([] { return LoginMgr::Instance().InfoVo != nullptr; });
        servers.Options().accountsSilent = true;
        Await([] { return Message() == "连接中…"; });
    }

    static std::string Message() { return TextOf("UIHomeBattleView/Battle"); }
    int Failures() const { return TimesLogged(Log::Level::Error, "getDetail"); }
};

TEST_F(SilentAccountServer, IsToldOnceOverAWholePageThatAsksAgainAndGoesOnWhenItAnswers) {
    LogInAndFallSilent();
    // The buttons fade in.
    Wait(1);
    for (const char* part : {"Battle", "Season", "TreasureBox", "MainLine", "Tasks", "Mail", "Ranking", "Social"}) {
        const Ref<Node> node = Find(std::string("UIHomeBattleView/") + part);
        ASSERT_TRUE(node && IsShown(*node)) << part;
        const Rect whole = node->FindInParents<Canvas>()->ScreenRect(*node);
        EXPECT_EQ(ShownPart(*node)->Size(), whole.Size()) << part << " is not wholly on the screen";
    }
    Shot("home_waiting_for_account");

    AwaitShown("UIConfirmView/Confirm", 40);
    EXPECT_THAT(TextOf("UIConfirmView"), ::testing::HasSubstr("服务器没有响应"));
    EXPECT_EQ(Message(), "连接失败");
    Shot("home_account_silent");
    // Asked again after each failure, and never while a request waits; told once.
    Wait(60);
    EXPECT_GE(Failures(), 2);
    EXPECT_EQ(servers.Running().MostRequestsLeftUnanswered("/api/game/getDetail"), 1);
    EXPECT_EQ(FindAll("UIConfirmView").size(), 1u);

    // The player asks at once, while the server is back.
    Tap("UIConfirmView/Confirm");
    EXPECT_EQ(Message(), "连接中…");
    servers.Options().accountsSilent = false;
    DismissNotices();
    EXPECT_EQ(Message(), "战 斗");
    EnterTeamRoom();
}

TEST_F(SilentAccountServer, IsLeftByItselfWhenItAnswersAgain) {
    LogInAndFallSilent();
    AwaitShown("UIConfirmView/Confirm", 40);
    servers.Options().accountsSilent = false;
    DismissNotices();
    EXPECT_FALSE(Find("UIConfirmView"));
    EXPECT_EQ(Message(), "战 斗");
    EnterTeamRoom();
}

TEST_F(SilentAccountServer, KeepsThePagesOfTheAccountUntilItHasCome) {
    LogInAndFallSilent();
    // Opened now, the heroes page would show every hero as not yet won.
    Tap("HomeUI/Hero");
    Await([] { return TextOf("ToptipManager") == "连接中…"; });
    EXPECT_FALSE(Find("UIHomeHeroView"));
    EXPECT_EQ(Message(), "连接中…");
    Wait(0.6);
    Shot("home_pages_wait_for_account");

    servers.Options().accountsSilent = false;
    DismissNotices();
    Tap("HomeUI/Hero");
    AwaitShown("UIHomeHeroView/UPUP/Arrow");
}

TEST_F(SilentAccountServer, LeadsANewcomerOnToTheTutorialOnceItAnswers) {
    SignUp(Player::Newcomer);
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    Await([] { return LoginMgr::Instance().InfoVo != nullptr; });
    servers.Options().accountsSilent = true;
    // A newcomer's home has no page of its own to wait on: the dialog says what has happened, once.
    AwaitShown("UIConfirmView/Confirm", 40);
    EXPECT_THAT(TextOf("UIConfirmView"), ::testing::HasSubstr("与服务器的连接已断开"));
    Wait(60);
    EXPECT_EQ(FindAll("UIConfirmView").size(), 1u);
    EXPECT_EQ(Failures(), 1);

    servers.Options().accountsSilent = false;
    Tap("UIConfirmView/Confirm");
    Await([] { return GuideMgr::Instance().IsGuide; }, 60);
}

INSTANTIATE_TEST_SUITE_P(Endpoints, AccountFaults,
                         ::testing::Combine(::testing::ValuesIn(kEndpoints),
                                            ::testing::ValuesIn(Servers::Faults::kAll)),
                         [](const auto& test) {
                             return fmt::format("{}{}", std::get<Endpoint>(test.param).name,
                                                NameOf(std::get<Fault>(test.param)));
                         });

}  // namespace
}  // namespace Yoln::Testing
