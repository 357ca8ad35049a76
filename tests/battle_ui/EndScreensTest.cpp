/*
 * Plays the end of a match without fighting it: the tests write hit points, places and crowns
 * straight into the users' records, open a result screen from them and read its nodes. Eliminate
 * has to come before Ranking, which builds its context from the records as they stand at that
 * moment. The result then goes through TryOpenResultView, which may open a screen, update the one
 * on show or hold it back, while Open puts up the other screens directly. Fixed waits let
 * animations finish before anything is read.
 */
#include "battle_ui/result/Surrender.h"
#include "battle_ui/result/TierChange.h"
#include "battle_ui/result/UIBattleFinishedView.h"
#include "battle_ui/result/UIBattleResultContext.h"
#include "battle_ui/result/UIDuanweiView.h"
#include "battle_ui/stats/UIStatViewContext.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/DuanWei.h"
#include "core/settings/GameConfig.h"
#include "core/util/TimeHelper.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rects.h"
#include "net/account/DataMgr.h"
#include "support/game/AssetOverlay.h"
#include "support/game/MatchTest.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

// The crowns held are those after the match, with the gain or loss already in them: 150 held and
// 20 gained means a start from 130.
UserVoPtr WithCrowns(int held, int gained, bool inTeam = false) {
    const auto player = std::make_shared<UserVo>();
    player->CurrentCrown = held;
    player->Crown = gained;
    player->InTeam = inTeam;
    return player;
}

using TierChangeTest = GameTest;

TEST_F(TierChangeTest, StartsFromTheCrownsBeforeTheMatch) {
    // In a team the start lies 60 below the 140 held, not just the 40 gained.
    EXPECT_EQ(TierChange::Of(*WithCrowns(140, 40, true))->start, 80);
    // A negative count, as a player with locked tiers has, is taken as 0.
    EXPECT_EQ(TierChange::Of(*WithCrowns(-1, 0))->end, 0);
}

class EndScreensTest : public MatchTest {
protected:
    // The assertion needs a void function and leaves only this helper when it fails, so the test
    // itself goes on. It waits for the node to exist, not for it to be visible.
    template <class Context, class... Args>
    void Open(const char* screen, Args&&... args) {
        ContextMgr::Instance().Open<Context>(std::forward<Args>(args)...);
        ASSERT_TRUE(WaitUntil([screen] { return static_cast<bool>(Find(screen)); }));
    }

    // Sets both values by hand, as no fight runs here to work out the place.
    void Eliminate(int seat, int place) {
        UserAt(seat).Hp = 0;
        UserAt(seat).Order = place;
    }

    // Makes a new context on each call, so an earlier one does not follow later eliminations.
    static auto Ranking() { return std::make_shared<UIBattleResultContext>(*Match().MyUser(), Match().UserVos()); }
};

TEST_F(EndScreensTest, TheTierScreenEndsOnTheNewTier) {
    struct Case {
        int held;
        int gained;
        const char* title;
        const char* name;
        const char* progress;
    };
    JoinBattleScene();
    // The title depends on where the change started. 210 after +20 comes from 190 and moves up
    // within 青铜, so it is 段位晋级; 290 after -20 comes from 310 and drops from 白银 to 青铜, so it is
    // 段位降阶. 霸主 has no bar and shows the bare number. 4000 still counts as 钻石1, so falling from
    // 4100 to 4000 loses the top tier.
    for (const Case& each :
         {Case{150, 20, "段位", "青铜2", "50 /100 2"}, Case{210, 20, "段位晋级", "青铜1", "10 /100 1"},
          Case{190, -20, "段位降级", "青铜2", "90 /100 2"}, Case{290, -20, "段位降阶", "青铜1", "90 /100 1"},
          Case{4100, 100, "段位升阶", "霸主", "4,100"}, Case{4300, 100, "段位", "霸主", "4,300"},
          Case{4000, -100, "段位降阶", "钻石1", "250 /300 1"}}) {
        SCOPED_TRACE(each.held);
        Open<UIDuanweiContext>("UIDuanweiView", WithCrowns(each.held, each.gained), true);
        Wait(2.5);
        EXPECT_EQ(TextOf("UIDuanweiView/Title/Face"), each.title);
        EXPECT_EQ(TextOf("UIDuanweiView/TierName"), each.name);
        EXPECT_EQ(TextOf(Find("UIDuanweiView/Counter") ? "UIDuanweiView/Counter" : "UIDuanweiView/Bar"), each.progress);
        // The old badge must be gone by now, leaving just the new one.
        EXPECT_EQ(FindAll("UIDuanweiView/L2").size(), 1u);
    }
}

TEST_F(EndScreensTest, TheSplashIsPutAwayBeforeTheOldBadgeLeaves) {
    JoinBattleScene();
    Open<UIDuanweiContext>("UIDuanweiView", WithCrowns(290, -20), true);
    const Ref<Node> splash = Find("UIDuanweiView")->Child("Splash");
    // Switched on by hand, so that the check below can only pass if the screen itself switches it
    // off.
    splash->SetActive(true);
    Wait(1.15);  // the old badge is on its way out
    EXPECT_FALSE(splash->IsActive());
}

/// The badge of the diamond tiers is a plain effect without the badge's animation.
class BrokenBadgeTest : public EndScreensTest {
protected:
    // Runs before SetUp, so the options already name the overlay when the fixture is set up. The
    // overlay's diamond badge gets the content of the Gaussian effect.
    BrokenBadgeTest() {
        options.assetsDir = assets.Path();
        const std::string ending(Template::kEnding);
        assets.WriteEntry("Prefabs/UI/Effects/dw_zuanshi", "dw_zuanshi" + ending,
                          assets.ReadEntry("Prefabs/UI/Effects/Gaussian", "Gaussian" + ending));
    }

    // Initialised before the constructor's body runs, so it is built on the original assets
    // directory and not on its own path.
    AssetOverlay assets{options.assetsDir};
};

TEST_F(BrokenBadgeTest, ATierScreenWithoutABadgeStillEndsOnTheNewTier) {
    struct Case {
        const char* badge;  ///< of the tiers that lose it
        const char* replacement;
        int held;
        int gained;
        const char* title;
        std::size_t badges;
    };
    JoinBattleScene();
    std::vector<DuanWei> tiers;
    // Copied by value, so that each case changes a fresh list and not what the case before it
    // registered.
    for (const DuanWei* tier : ConfigMgr::Instance().GetAll<DuanWei>()) tiers.push_back(*tier);
    // From 白银3 down to 青铜1, or up from 青铜2 to 青铜1.
    for (const Case& each :
         {Case{"baiyin", "missing", 290, -20, "段位降阶", 1}, Case{"qingtong", "zuanshi", 290, -20, "段位降阶", 1},
          Case{"qingtong", "missing", 210, 20, "段位晋级", 0}}) {
        SCOPED_TRACE(fmt::format("{} as {}", each.badge, each.replacement));
        std::vector<DuanWei> changed = tiers;
        for (DuanWei& tier : changed) {
            if (tier.icon == each.badge) tier.icon = each.replacement;
        }
        ConfigMgr::Instance().Register(changed);
        Open<UIDuanweiContext>("UIDuanweiView", WithCrowns(each.held, each.gained), true);
        Wait(2.5);
        EXPECT_EQ(TextOf("UIDuanweiView/Title/Face"), each.title);
        EXPECT_EQ(TextOf("UIDuanweiView/TierName"), "青铜1");
        EXPECT_EQ(FindAll("UIDuanweiView/L2").size(), each.badges);
        EXPECT_FALSE(Find("UIDuanweiView/Gaussian"));
        // Open is content with any node of that name, so the screen of this case has to go before
        // the next one is opened.
        ContextMgr::Instance().Close();
        Step();
    }
}

TEST_F(EndScreensTest, TheDailyCapReplacesTheAmountWithoutDrifting) {
    JoinBattleScene();
    UserAt(0).Order = 3;
    UserAt(0).Exp = 5;
    // One short of the cap: at 194 the amount still shows, at 195 the notice takes its place.
    DataMgr::Instance().lootExpToday = 194;
    Open<UIBattleFinishedContext>("UIBattleFinishedView", UserAt(0), false);
    const Ref<Node> amount = Find("UIBattleFinishedView/Exp/Amount");
    const float y = amount->AnchoredPosition().y;
    EXPECT_EQ(TextOf(*amount), "5");
    EXPECT_EQ(TextOf("UIBattleFinishedView/Ribbon"), "失败");

    // 195 comes twice to prove that the shift of 10 is not added again on a second update, and 0
    // to prove that the text and the position both come back.
    for (const int today : {195, 195, 0}) {
        DataMgr::Instance().lootExpToday = today;
        DataMgr::AnnounceChange();
        Step();
        EXPECT_EQ(TextOf(*amount), today == 0 ? "5" : "已达\n上限");
        EXPECT_FLOAT_EQ(amount->AnchoredPosition().y, today == 0 ? y : y + 10);
    }
}

TEST_F(EndScreensTest, ASurvivorTakesTheirPlaceIntoTheRewards) {
    JoinBattleScene();
    // While all are alive, one rival with more hit points puts the local player second.
    UserAt(1).Hp = kPlayerHp + 1;
    EXPECT_EQ(Ranking()->myUserVo->Order, 2);
    for (const int seat : {1, 2, 3}) Eliminate(seat, seat + 1);
    EXPECT_EQ(Ranking()->myUserVo->Order, 1);
    // The first place is set in the context only; the match's own record keeps its 0.
    EXPECT_EQ(UserAt(0).Order, 0);
}

TEST_F(EndScreensTest, ARunningBountyMatchShowsTheExpectedGold) {
    JoinBattleScene({{"roomType", 100}});
    // Out in fourth place, so the local player's award is the one in Row[3], and the same 2400
    // must turn up in the view that collecting opens.
    Eliminate(0, 4);
    Match().TryOpenResultView(Ranking());
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIBattleResultView/Continue"); }));
    Wait(0.6);
    Shot("ranking-bounty");
    EXPECT_EQ(TextOf("UIBattleResultView/Row/Award"), "12000");
    EXPECT_EQ(TextOf("UIBattleResultView/Row[3]/Award"), "2400");
    EXPECT_EQ(TextOf("UIBattleResultView/Continue"), "领 取");

    Tap("UIBattleResultView/Continue");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Find("UIGetItemView")); }));
    Wait(1);
    EXPECT_NE(TextOf("UIGetItemView").find("2400"), std::string::npos);
}

TEST_F(EndScreensTest, APlayerWhoseTiersAreLockedHasNoCrownsBesideTheOthers) {
    JoinBattleScene();
    // Only the local player gets the -1 of locked tiers.
    for (int seat = 0; seat < 4; ++seat) UserAt(seat).CurrentCrown = seat == 0 ? -1 : 100;
    Eliminate(0, 4);
    Match().TryOpenResultView(Ranking());
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIBattleResultView/Continue"); }));
    Wait(0.6);
    const auto rows = FindAll("UIBattleResultView/Row");
    ASSERT_EQ(rows.size(), 4u);
    for (const Ref<Node>& row : rows) {
        const bool own = IsShown(row->Child("Own"));
        // Checks both directions: the own row shows no award and every other row does.
        EXPECT_EQ(IsShown(row->Child("Award")), !own) << TextOf(*row);
    }
}

TEST_F(EndScreensTest, AnEstimateThatTheEndOfTheMatchOvertakesBecomesTheResult) {
    JoinBattleScene();
    Eliminate(0, 4);
    Match().TryOpenResultView(Ranking());
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIBattleResultView/Continue"); }));
    EXPECT_EQ(TextOf("UIBattleResultView/Page/Head/Tip"), "对战尚未结束，目前预估结果");
    EXPECT_TRUE(IsShown("UIBattleResultView/Watch"));

    // Leaves seat 3 as the only survivor, which ends the match. The second call must turn the
    // screen already open into the final result, with that survivor in the first row.
    Eliminate(1, 3);
    Eliminate(2, 2);
    Match().TryOpenResultView(Ranking());
    Step();
    EXPECT_EQ(TextOf("UIBattleResultView/Page/Head/Tip"), "结 果");
    EXPECT_FALSE(IsShown("UIBattleResultView/Watch"));
    EXPECT_TRUE(IsShown("UIBattleResultView/Statistics"));
    EXPECT_EQ(TextOf("UIBattleResultView/Row/Name"), UserAt(3).NickName);
}

struct ToastOverRanking {
    int width;
    int height;
    int roomSize;
};

/// In a room of that size, on a screen of that size.
class RankingUnderAToastTest : public EndScreensTest, public ::testing::WithParamInterface<ToastOverRanking> {
protected:
    // The size of the screen and the room have to be settled before SetUp, and GetParam can
    // already be called in a constructor.
    RankingUnderAToastTest() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        while (std::ssize(players) < GetParam().roomSize) players.push_back(Player(static_cast<int>(players.size())));
    }
};

TEST_P(RankingUnderAToastTest, LeavesTheRankingsTitleAndTipInView) {
    JoinBattleScene();
    // The toast added below needs its manager in the scene.
    Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    Eliminate(0, GetParam().roomSize);
    Match().TryOpenResultView(Ranking());
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIBattleResultView/Continue"); }));
    ToptipManager::AddMessage("云深处已被淘汰，17张卡牌被放回卡池");
    Wait(0.6);
    // Taking the value makes the test fail if the toast or a covered text is not in view, where an
    // empty area would pass as no overlap.
    const Rect toast = ShownPart(*Find("ToptipManager/Toptip")).value();
    for (const char* covered : {"UIBattleResultView/Ribbon/Title", "UIBattleResultView/Head/Tip"}) {
        EXPECT_FALSE(Overlap(toast, ShownPart(*Find(covered)).value())) << "the toast covers " << covered;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RankingUnderAToastTest,
                         ::testing::Values(ToastOverRanking{540, 1150, 6}, ToastOverRanking{540, 1150, 8},
                                           ToastOverRanking{540, 960, 6}, ToastOverRanking{540, 960, 8}));

TEST_F(EndScreensTest, ARankingThatFallsDueUnderTheStatisticsOpensAfterThem) {
    JoinBattleScene();
    Open<UIStatViewContext>("UIStatView", Match().UserVos());
    Eliminate(0, 4);
    Match().TryOpenResultView(Ranking());
    Wait(1);
    // The ranking must wait while the statistics are open, and going back must bring it up without
    // another call.
    EXPECT_FALSE(Find("UIBattleResultView"));
    Tap("UIStatView/Back");
    EXPECT_TRUE(WaitUntil([] { return IsShown("UIBattleResultView/Continue"); }));
}

TEST_F(EndScreensTest, LockedDetailsKeepTheGenreSlotsLinesInAnyCase) {
    JoinBattleScene();
    Open<UIStatViewContext>("UIStatView", Match().UserVos());
    // Renamed before the tap, so that the details are filled in while the node has its lower-case
    // name. The line must keep its scale of 1 while the item beside it is hidden with 0.
    Find("UIStatView")->Child("Body/List/Content/Details/Genres/Genre/Line").name = "line";
    Tap("UIStatView/Player");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIStatView/Details/Locked"); }));
    const auto slots = FindAll("UIStatView/Details/Genres/Genre");
    ASSERT_EQ(slots.size(), 3u);
    for (const Ref<Node>& slot : slots) {
        EXPECT_EQ(slot->Child("line").LocalScale().x, 1);
        EXPECT_EQ(slot->Child("Item").LocalScale().x, 0);
    }
}

TEST_F(EndScreensTest, NobodySurrendersInTheFirstThreeMinutes) {
    JoinBattleScene();
    GameConfig::Instance().Service = "Release";
    // The limit itself is still refused and one millisecond more is enough. The refused age comes
    // first, as a dialog left open by the other would spoil its check.
    for (const int age : {180'000, 180'001}) {
        Match().CreateAt = TimeHelper::Timestamp() - age;
        QuitOrSurrender();
        Wait(0.5);
        EXPECT_EQ(IsShown("UIConfirmView/Panel"), age > 180'000);
    }
}

}  // namespace
}  // namespace Yoln::Testing
