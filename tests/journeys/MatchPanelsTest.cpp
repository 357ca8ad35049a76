/*
 * Plays matches by tapping and awaiting named screen nodes, then compares what they show with the
 * client's match and the server's accounts. A test sets rules, clock or account, enters a match,
 * fights or surrenders, and follows the result screens. Match() and Me() give the client's side,
 * while Room(), StoredAccount() and servers give the server's, so a test can rig one and check the
 * other. The steps depend on order: each tap needs the screen that the step before it left open.
 */
#include "battle_ui/result/UIReportView.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Skill.h"
#include "servers/accounts/Settlement.h"
#include "support/game/MatchJourney.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using R::BattleStatus;

class MatchPanelsJourney : public MatchJourney {
protected:
    // The account must exist before it can be changed, and it is changed before GoHome so that the
    // home screen and the match start from the prepared values.
    void Begin(const std::function<void(Servers::Account&)>& prepare = [](Servers::Account&) {}) {
        SignUp();
        servers.ChangeAccount(userId, prepare);
        GoHome();
        EnterMatch();
    }

    void DismissModePopup() {
        AwaitShown("UIModeView/Panel");
        Tap("UIModeView/Panel");
        Await([] { return !Find("UIModeView"); });
    }

    // Suits only the first purchase of a match: with a card already in hand the awaited condition
    // is true at once, and nothing would wait for the new one.
    void BuyACard() {
        Tap("UIStoreView/Card1");
        Await([] { return !Me().CardVos.empty(); });
    }

    // Returns when the battle phase starts, not when it ends; callers that need its outcome wait
    // for that themselves.
    void Fight() {
        Tap("ReadyPlace/Ready");
        Await([] { return Match().Status() == BattleStatus::Battle; }, kLongestPhaseSeconds);
    }

    void Surrender() {
        Tap("Top/Menu");
        Tap("UISettingInBattleView/Quit");
        Tap("UIConfirmView/Confirm");
        AwaitShown("UIBattleResultView/Continue");
    }

    /// Rigs the match so that every turn halves the field and the local player is left, and plays it out.
    void Win() {
        // The loop's reference is const, so each player is fetched again by id to be changed. In a
        // room of eight, halving leaves four, two and then one, so three turns finish it.
        for (const Servers::Player& seated : Room().Players()) {
            Servers::Player& player = Room().PlayerOf(seated.userId);
            if (player.userId != userId) player.hp = 1;
        }
        Servers::Fighter& mine = Room().PlayerOf(userId).fighter;
        mine.star = 4;
        mine.level = 40;
        for (auto& [genre, level] : mine.genres) level = 4;
        // Each pass plays one turn. The wait also accepts the result screen, because no ready
        // button follows the last duel and waiting for the button alone would time out.
        while (!Find("UIBattleResultView")) {
            Fight();
            Await([] { return Find("UIBattleResultView") || Match().CanShowReadyButton(); }, 120);
        }
        AwaitShown("UIBattleResultView/Continue");
    }

    // The pause lets the screen come to rest before the picture, and expectations placed after the
    // call rely on it too.
    void Settle(std::string_view shot, double seconds = 0.7) {
        Wait(seconds);
        Shot(shot);
    }
};

TEST_F(MatchPanelsJourney, ComparesTheDuelAndInspectsItsHeroes) {
    // Equipment comes in turn 2 alone, so one fight has to pass before the hero wears anything.
    Rules().equipmentTurns = {2};
    Begin([](Servers::Account& account) {
        for (auto& [id, hero] : account.heroes) hero.level = 4;
    });
    DismissModePopup();
    Fight();
    // Both conditions matter: Ready shows that the first fight is over, and the list must be
    // filled before its front is read below.
    Await([&] { return Match().Status() == BattleStatus::Ready && !Me().heroVo->Equipments.empty(); }, 120);
    Wait(4);
    const Equipment& worn = *Me().heroVo->Equipments.front()->conf();
    // Between fights there is no rival to show, so only the player's own panel, on the right, is
    // up. The left one is tapped later, during the second fight.
    EXPECT_FALSE(IsShown("HeroPanels/Left"));
    Tap("HeroPanels/Right/Weapon");
    EXPECT_EQ(TextOf("HeroPanels/Tooltip/Name"), worn.Name());
    Settle("hero-panel-tooltip");
    BuyACard();
    EXPECT_FALSE(IsShown("HeroPanels/Tooltip"));

    Fight();
    Tap("ReportTab");
    Wait(6);
    Shot("comparison");
    // The normal attack is listed under damage and must be missing under healing, which proves
    // that the tab changes the entries as well as the title.
    EXPECT_NE(TextOf("UIComparisonView/Right").find("普通攻击"), std::string::npos);
    Tap("UIComparisonView/HealTab");
    EXPECT_EQ(TextOf("UIComparisonView/Title"), "治疗统计");
    EXPECT_EQ(TextOf("UIComparisonView/Right").find("普通攻击"), std::string::npos);
    Tap("ReportTab");

    const UserVo& rival = *Match().QueryUser(Me().Target);
    Tap("HeroPanels/Left/HeroIcon");
    AwaitShown("UIHeroView/Card");
    EXPECT_EQ(TextOf("UIHeroView/Card/Name"), rival.NickName + " · " + rival.heroVo->Conf()->Name());
    Settle("inspector");
    // The inspector opens on the rival, so the rows are tapped until the card starts with the
    // player's own name. If none matched, the last row would stay open and the equipment check
    // would fail.
    for (const Ref<Node>& item : FindAll("UIHeroView/Players/Player")) {
        Tap(item);
        if (TextOf("UIHeroView/Card/Name").starts_with(Me().NickName)) break;
    }
    // The text of a parent node joins that of its children: the worn piece by name, then the label
    // 装备 twice.
    EXPECT_EQ(TextOf("UIHeroView/Equipment"), worn.Name() + " 装备 装备");
    Tap("UIHeroView/Equipment/Slot");
    EXPECT_EQ(TextOf("UIHeroView/Tooltip/Name"), worn.Name());
    Settle("inspector-tooltip");
    TapAt({5, 5});
    Await([] { return !Find("UIHeroView"); });

    // Opened through the context manager with the hero's id instead of by a tap. The second fight
    // has begun by now, so two turns are listed.
    ContextMgr::Instance().Open<UIReportContext>(Me().heroVo->Id);
    AwaitShown("UIReportView/Lines/LineTemplate");
    EXPECT_EQ(TextOf("UIReportView/Turns"), "第 1 回合 第 2 回合");
    Settle("turn-report");
}

TEST_F(MatchPanelsJourney, SurrendersSeesAnEstimateAndWatchesTheOthers) {
    Begin();
    // Without a ticket the match charges no box, so its last screen leads straight home.
    servers.ChangeAccount(userId, [this](Servers::Account& account) {
        account.chest.tickets = 0;
        account.chest.timerStart = clock.UnixMilliseconds() / 1000;
    });
    DismissModePopup();
    Tap("Top/Menu");
    Settle("battle-menu");
    // A tap in the corner closes the menu and leaves the match running; Surrender then opens the
    // menu afresh.
    TapAt({5, 5});
    Await([] { return !Find("UISettingInBattleView"); });

    Surrender();
    Settle("ranking-estimate");
    // Whoever leaves first takes the last place, so the place equals the room size: in a room of
    // eight the title reads 第8名.
    const std::string place = std::to_string(Match().RoomSize);
    EXPECT_EQ(TextOf("UIBattleResultView/Title/Face"), "第" + place + "名");
    EXPECT_EQ(TextOf("UIBattleResultView/Tip"), "对战尚未结束，目前预估结果");
    EXPECT_FALSE(IsShown("UIBattleResultView/Statistics"));
    Tap("UIBattleResultView/Watch");
    EXPECT_TRUE(Match().WatchMode());
    EXPECT_NE(Match().CurrentViewBattleIndex(), Me().HomeIndex);

    // For a player who is only watching, Quit returns to the result screen without the
    // confirmation that Surrender had to tap.
    Tap("Top/Menu");
    Tap("UISettingInBattleView/Quit");
    Tap("UIBattleResultView/Continue");
    Settle("tier-after-defeat", 3);
    Tap("UIDuanweiView/Next");
    AwaitShown("UIBattleFinishedView/Watch");
    EXPECT_EQ(TextOf("UIBattleFinishedView/Ribbon"), "失败");
    Settle("rewards-defeat");
    Tap("UIBattleFinishedView/Quit");
    Await([] { return Find("UIHomeBattleView") && !Find("MainUI"); });
}

TEST_F(MatchPanelsJourney, AVipSeesEveryPlayersCardsAfterTheMatch) {
    Rules().equipmentTurns = std::vector<int>{};
    // The field counts seconds and the clock milliseconds, hence the division. Adding 86400 puts
    // the end one day ahead: a clock at 1,000,000,000 ms gives 1,000,000 + 86,400 = 1,086,400.
    Begin([this](Servers::Account& account) { account.vipUntil = clock.UnixMilliseconds() / 1000 + 86400; });
    DismissModePopup();
    BuyACard();
    Tap("Top/Statistics");
    Tap("UIStatView/Player[1]/NickName");
    // While the match runs, the cards of others stay locked even for a VIP, but no unlock is
    // offered. The same row is opened again after the win and must be free.
    AwaitShown("UIStatView/Locked");
    EXPECT_FALSE(IsShown("UIStatView/Unlock"));
    Settle("statistics-running");
    EXPECT_FALSE(IsShown("ToptipManager/Toptip")) << "the message of the turn stays over the statistics";
    SwipeFromLeftEdge();
    Await([] { return !Find("UIStatView"); });

    Win();
    Tap("UIBattleResultView/Statistics");
    Tap("UIStatView/Player[1]/NickName");
    Settle("statistics-cards", 4);
    EXPECT_FALSE(IsShown("UIStatView/Locked"));
    Tap("UIStatView/Player/NickName");
    Wait(0.3);
    const Card& bought = *ConfigMgr::Instance().Get<Card>(Me().CardVos.front()->ConfId);
    // The one card bought appears once under each of its genres, so a card of two genres gives two
    // icons.
    EXPECT_EQ(FindAll("UIStatView/Cards/iCard").size(), bought.Genre().size());
    Tap("UIStatView/Cards/iCard");
    EXPECT_EQ(TextOf("UIStatView/CardTooltip/Name"), bought.Name());
    Settle("statistics-card");
    Tap("UIStatView/TooltipClose");
    // A second tap on the open row folds its details away.
    Tap("UIStatView/Player/NickName");
    EXPECT_FALSE(IsShown("UIStatView/Details"));
    Tap("UIStatView/Back");

    Tap("UIBattleResultView/Continue");
    Tap("UIDuanweiView/Next");
    AwaitShown("UIBattleFinishedView/Exp/Vip");
}

TEST_F(MatchPanelsJourney, OnesOwnRowShowsNoCrownsBeforeTheTiersAreUnlocked) {
    // As the account server keeps a new account until its points reach the main line's step of the tiers.
    Begin([](Servers::Account& account) {
        account.points = 0;
        account.standing.crown = -1;
    });
    DismissModePopup();
    Surrender();
    Settle("ranking-without-tiers");
    int others = 0;
    for (const Ref<Node>& row : FindAll("UIBattleResultView/Row")) {
        const bool mine = TextOf(*row).find(Me().NickName) != std::string::npos;
        // The award must be shown exactly when the row is not the player's own, so the two flags
        // have to differ in each row.
        EXPECT_NE(IsShown(row->Child("Award")), mine) << TextOf(*row);
        others += mine ? 0 : 1;
    }
    // Counting the other rows keeps the loop from passing on an empty list; a room of eight must
    // give seven.
    EXPECT_EQ(others, Match().RoomSize - 1);
}

TEST_F(MatchPanelsJourney, WinsReadsTheStatisticsAndRisesATier) {
    Rules().equipmentTurns = std::vector<int>{};
    Begin([](Servers::Account& account) {
        // Five crowns short of 300, so that the win carries the account from 青铜1 into 白银3. The
        // streak of 2 becomes the 3 read from the ranking, and the coupons pay for the VIP time
        // bought below.
        account.standing.crown = 295;
        account.standing.winningStreak = 2;
        account.vipUntil = 0;
        account.props[Servers::ItemId::kCoupon] = 1000;
    });
    DismissModePopup();
    BuyACard();
    Win();
    Settle("ranking-won", 4);
    EXPECT_EQ(TextOf("UIBattleResultView/Title/Face"), "第1名");
    EXPECT_EQ(TextOf("UIBattleResultView/Row/StreakCount"), "3");

    Tap("UIBattleResultView/Statistics");
    Tap("UIStatView/Player/NickName");
    AwaitShown("UIStatView/Locked/Unlock");
    Settle("statistics-locked");
    Tap("UIStatView/Player/IcSkill2");
    EXPECT_EQ(TextOf("UIStatView/SkillTooltip/Name"), Me().heroVo->SkillActive->Name());
    Settle("statistics-skill");
    Tap("UIStatView/TooltipClose");
    Tap("UIStatView/Unlock");
    Tap("UICashPonView/Pay");
    AwaitShown("UIGetItemView");
    Settle("statistics-vip-bought", 1.5);
    EXPECT_GT(StoredAccount().vipUntil, 0);
    Tap("UIGetItemView/Take");
    Tap("UIStatView/Player[1]/NickName");
    AwaitShown("UIStatView/Cards/iCard");
    Tap("UIStatView/Back");

    Tap("UIBattleResultView/Continue");
    AwaitShown("UIDuanweiView/TierName");
    // The screen opens on the old tier and then moves to the new one, so this check has to come
    // before the pause.
    EXPECT_EQ(TextOf("UIDuanweiView/TierName"), "青铜1");
    Settle("tier", 2.4);
    EXPECT_EQ(TextOf("UIDuanweiView/Title/Face"), "段位升阶");
    EXPECT_EQ(TextOf("UIDuanweiView/TierName"), "白银3");
    // The new tier counts from 300: a stored total of 310 would show as 10.
    EXPECT_EQ(TextOf("UIDuanweiView/Count"), std::to_string(StoredAccount().standing.crown - 300));
    EXPECT_FALSE(Find("dw_qingtong"));

    Tap("UIDuanweiView/Next");
    AwaitShown("UIBattleFinishedView/OpenBox");
    Settle("rewards");
    EXPECT_EQ(TextOf("UIBattleFinishedView/PlaceAward/Value"), "1st");
    EXPECT_EQ(TextOf("UIBattleFinishedView/StreakAward/Award"), "+2");
    Tap("UIBattleFinishedView/OpenBox");
    AwaitShown("UIOpenBoxView");
}

TEST_F(MatchPanelsJourney, ABountyWinnerTakesThePrizeHome) {
    // The bounty queue opens at seven in the evening.
    clock.startsAtMilliseconds += 7 * 3'600'000 + 1'800'000;
    Rules().equipmentTurns = std::vector<int>{};
    SignUp();
    GoHome();
    Tap("UIHomeBattleView/Bounty");
    AwaitShown("UIHomeBattleView/BountyReady");
    Wait(2);
    Tap("UIHomeBattleView/BountyReady");
    AwaitShown("UIHomeBattleView/ConfirmHero", 90);
    ChooseAndLoad();
    // Read after loading, so whatever joining did to the gold is already included and the prize
    // alone makes the later difference.
    const int staked = StoredAccount().gold;
    DismissModePopup();
    Win();

    // The server's own formula gives the expected prize, so the test holds no amount that could
    // drift from it.
    const int prize = Servers::EarningsFor({.roomSize = 8, .place = 1, .isBounty = true}).bounty;
    Settle("ranking-bounty", 2);
    EXPECT_FALSE(IsShown("ToptipManager/ToptipWins")) << "the streak of the last duel stays over the ranking";
    EXPECT_EQ(TextOf("UIBattleResultView/Tip"), "结 果");
    EXPECT_EQ(TextOf("UIBattleResultView/Row/Award"), std::to_string(prize));
    EXPECT_EQ(TextOf("UIBattleResultView/Continue"), "领 取");
    // The gold is credited before Continue is tapped. The last check compares the same sum again,
    // so a second payment on the way home would fail.
    Await([&] { return StoredAccount().gold == staked + prize; });

    Tap("UIBattleResultView/Continue");
    AwaitShown("UIGetItemView/Take");
    Settle("bounty-gold", 1);
    // A bounty match goes from the ranking straight to the prize, without the tier screen.
    EXPECT_FALSE(Find("UIDuanweiView"));
    EXPECT_EQ(TextOf("UIGetItemView/Title"), "领取奖励");
    EXPECT_EQ(TextOf("UIGetItemView/Name"), "金 币");
    EXPECT_EQ(TextOf("UIGetItemView/Count"), "+" + std::to_string(prize));
    EXPECT_EQ(servers.RequestCount("Cmd_LeaveBattle"), 1);
    Tap("UIGetItemView/Take");
    Await([] { return Find("UIHomeBattleView") && !Find("MainUI"); });
    EXPECT_EQ(StoredAccount().gold, staked + prize);
}

}  // namespace
}  // namespace Yoln::Testing
