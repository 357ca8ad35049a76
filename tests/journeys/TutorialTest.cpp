/*
 * Plays the scripted newcomer battle, the tips at home after it and the first match, and checks
 * the screen, the stored account and the number of requests. The shared fixture offers stages that
 * build on one another: ReachTheStoreTip leads to ReachFirstPurchase, and BuyBothPurpleCards or
 * FightToTheLastTip takes over from the pointer it leaves. A stage works only from the screen
 * where the one before it stopped. Some tests follow the script to its end; others disturb it with
 * dropped requests, cut connections, damaged assets, slow readers or random taps, and check that
 * the player still gets on. The account's `guide` value carries the progress, so setting it before
 * login starts a test at a later step.
 */
#include <random>

#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "battle/PendingReplies.h"
#include "core/localize/i18n.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rects.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "support/game/Journey.h"
#include "ui/root/UiDefines.h"

namespace Yoln::Testing {
namespace {

constexpr const char* kTip = "UIGuideTipsView/Button";
constexpr const char* kCountDown = "MainUI/Top/CountDown";
// The limit for waits that span a fight, a turn or the search for a match, where the usual 20
// seconds might not do.
constexpr double kLongestTurnSeconds = 60;

// The script puts its purple cards in place 3 and the gold one in place 2.
std::string Card(int number) {
    return fmt::format("UIStoreView/Card{}", number);
}

class TutorialJourney : public Journey {
protected:
    static UserVo& Me() { return *BattleSimulator::Instance().MyUser(); }

    // The tips share one box, so the translated text is what tells them apart. The text node is
    // used only once the button is known to be shown.
    static bool ShowsTip(std::string_view key) {
        const Ref<Node> text = Find("UIGuideTipsView/Box/Text");
        return IsShown(kTip) && text->Get<Text>().GetText() == i18n::_(key);
    }

    // The pause lets the tip settle before its picture is taken. `caller` is filled in where the
    // call is written, and helpers pass it on, so a wait that runs out can be reported at the
    // test's own line.
    void AwaitTip(const std::string& key, double mostSeconds = 20,
                  std::source_location caller = std::source_location::current()) {
        Await([&] { return ShowsTip(key); }, mostSeconds, caller);
        Wait(0.4);
        Shot(key + shotSuffix);
    }

    void TapTip(const std::string& key, double mostSeconds = 20,
                std::source_location caller = std::source_location::current()) {
        AwaitTip(key, mostSeconds, caller);
        Tap(kTip);
    }

    void TapFrame(const std::string& name) {
        AwaitShown(name + "/Note");
        Wait(0.4);
        Shot(name + shotSuffix);
        Tap(name + "/Button");
    }

    /// Whether a pointing hand stands straight above the control, or on it.
    static bool PointsAt(const std::string& path) {
        return std::ranges::any_of(FindAll("UIStoreView/Hand"), [&](Ref<Node> hand) {
            const Node& control = *Find(path);
            const Rect target = control.LocalRect();
            // Takes the hand's lower edge into the control's own coordinates, so the comparison
            // doesn't depend on where either sits in the tree or how it is scaled. A control
            // reaching from (-100, -60) to (100, 60) accepts a hand whose tip has x between -100
            // and 100 and y between -60 and 110, limits excluded.
            const Vec2 tip = control.ToLocal(hand->ToWorld({0, hand->LocalRect().min.y, 0}));
            return hand->IsActiveInHierarchy() && tip.x > target.min.x && tip.x < target.max.x &&
                   tip.y > target.min.y && tip.y < target.max.y + 50;
        });
    }

    void AwaitPointer(const std::string& path) {
        Await([&] { return PointsAt(path); });
        Wait(1);
    }

    /// To the tip that asks the script for the purple card, with `change` made to the newcomer's account first.
    void ReachTheStoreTip(const std::function<void(Servers::Account&)>& change = {}) {
        // The order matters: signing up makes the account, the change needs its id, and the login
        // must come last for the client to start from the changed account.
        SignUp(Player::Newcomer);
        if (change) servers.ChangeAccount(userId, change);
        LogIn();
        TapTip("guide_tip_7");
        TapFrame("GuideMoney");
        TapFrame("GuideStoreView");
        // Leaves the tip standing, so that a test can spoil, repeat or simply make the tap that
        // sends the command.
        AwaitTip("guide_tip_15");
    }

    // The tap on the tip sends the script command for the first purple card; the pointer at place
    // 3 shows that the card has arrived.
    void ReachFirstPurchase(const std::function<void(Servers::Account&)>& change = {}) {
        ReachTheStoreTip(change);
        Tap(kTip);
        AwaitPointer(Card(3));
    }

    /// From the first pointer to the first fight, by the fewest taps, or with a double tap on each card.
    void BuyBothPurpleCards(bool doubleTaps = false) {
        // The two purchases differ in what follows. The first opens the lesson on the new level,
        // which has to be closed before the tip asks for the second card; after the second comes
        // the tip whose tap starts the fight.
        const auto buy = [&] { doubleTaps ? DoubleTap(Card(3)) : Tap(Card(3)); };
        buy();
        Tap("UIGuideDesView/Known");
        TapTip("guide_tip_15");
        AwaitPointer(Card(3));
        buy();
        TapTip("guide_tip_3");
    }

    /// On from there to the last tip.
    void FightToTheLastTip() {
        // Makes both purchases itself, so it has to start at the first pointer, where
        // ReachFirstPurchase ends. The last tip is left untapped for the caller.
        BuyBothPurpleCards();
        TapFrame("GuideStatusBar");
        TapFrame("GuideGenreOnTop");
        TapTip("guide_tip_thjl", kLongestTurnSeconds);
        AwaitPointer("UIStoreView/Refresh");
        Tap("UIStoreView/Refresh");
        AwaitPointer(Card(2));
        Tap(Card(2));
        AwaitTip("guide_tip_18", kLongestTurnSeconds);
    }

    /// A tip that asks for a tap on a control lets that one tap through to it.
    void TapThroughTip(const std::string& key, const std::string& control) {
        AwaitTip(key);
        // The tip lies over the control, so the touch goes to the control's place on the screen
        // and the tip has to pass it on.
        Poke(control);
        Steps(2);
        EXPECT_FALSE(ShowsTip(key)) << "the tap stayed on the tip";
    }

    void LogInAt(int progress) {
        SignUp(Player::Newcomer);
        // Written before the login, so that the client starts from this progress and not from the
        // scripted battle.
        servers.ChangeAccount(userId, [&](Servers::Account& account) { account.guide = progress; });
        LogIn();
    }

    /// The notices come before the home page's tips.
    void AwaitHomeTip(const std::string& key) {
        // Notices may or may not come, so this waits for whichever appears first and dismisses
        // them only if the tip isn't there yet.
        Await([&] { return ShowsTip(key) || IsShown("UIBulletinView"); });
        if (!ShowsTip(key)) DismissNotices();
        AwaitTip(key);
    }

    void LoseConnection() {
        servers.Cut(userId);
        // Gives the client time to notice the cut and put up its question. Callers wait for
        // themselves for whatever the answer leads to.
        Wait(3);
        Tap("UIConfirmView/Confirm");
    }

    /// Touches the middle of the control, whatever covers it.
    void Poke(const std::string& path) {
        // A missing control is passed over in silence, which lets loops poke at something that
        // comes and goes.
        if (const Ref<Node> node = Find(path))
            TapAt(node->FindInParents<Canvas>()->LocalToScreen(*node, node->LocalRect().Center()));
    }

    /// Two touches in quick succession, the second on whatever the first brought up.
    void DoubleTap(const std::string& path) {
        Poke(path);
        Steps(2);
        // Looks the control up again, so if the first touch removed it, the second is not made.
        Poke(path);
    }

    /// Two taps on the control while the servers stand still, so that no reply can come between them.
    void TapTwiceBeforeAReply(const std::string& path) {
        const Ref<Node> node = Find(path);
        // The point is worked out once, so the second tap lands on the same spot even if the first
        // one changes what is there.
        const Vec2 point = node->FindInParents<Canvas>()->LocalToScreen(*node, node->LocalRect().Center());
        for (int tap = 0; tap < 2; ++tap) {
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
                Input::InjectTouch({0, phase, point});
                // The base class's step advances the client's frame without polling the servers.
                // Two taps of two phases make four such frames, in which no reply can be produced.
                EngineTest::Step();  // NOLINT(bugprone-parent-virtual-call)
            }
        }
    }

    /// Tells apart the pictures of one step on several screens.
    std::string shotSuffix;
};

TEST_F(TutorialJourney, LeadsThroughTheScriptedBattle) {
    ReachFirstPurchase();
    Shot("pointer");
    // A newcomer is taken straight into the battle without passing through the home page.
    EXPECT_FALSE(Find("HomeUI"));
    EXPECT_EQ(StoredAccount().guide, 1);

    const int money = Me().Money;
    // The script allows only the card it points at. Taps on these controls must neither cost money
    // nor lock the store.
    for (const char* locked : {"UIStoreView/Card1", "UIStoreView/Lock", "UIStoreView/Refresh", "MainUI/MatchTab",
                               "MainUI/StoreTab", "MainUI/ReportTab", "MainUI/Exit"}) {
        Tap(locked);
    }
    // A request sent by mistake gets time to be answered before the money is compared.
    Wait(1);
    EXPECT_EQ(Me().Money, money);
    EXPECT_FALSE(Me().LockRefresh);

    Tap(Card(3));
    AwaitShown("UIGuideDesView/Known");
    Wait(0.5);
    Shot("lesson");
    Tap("UIGuideDesView/Known");
    TapTip("guide_tip_15");
    AwaitPointer(Card(3));
    Tap(Card(3));
    TapTip("guide_tip_3");

    TapFrame("GuideStatusBar");
    TapFrame("GuideGenreOnTop");
    EXPECT_TRUE(IsShown("MainUI/Genres/Items"));
    Shot("tutorial-fight");

    TapTip("guide_tip_thjl", kLongestTurnSeconds);
    // Seeing 5 first makes sure that the 0 belongs to this countdown. The pointer must still stand
    // at 0, because the script goes on waiting for the refresh after the time has run out.
    Await([] { return TextOf(kCountDown) == "5"; });
    Await([] { return TextOf(kCountDown) == "0"; });
    EXPECT_TRUE(PointsAt("UIStoreView/Refresh"));
    Shot("refresh");
    Tap("UIStoreView/Refresh");
    AwaitPointer(Card(2));
    Shot("gold");
    Tap(Card(2));

    AwaitTip("guide_tip_18", kLongestTurnSeconds);
    // The first purple card brings the hero to level 2, so a 3 shows that buying went on from
    // there.
    EXPECT_EQ(Me().heroVo->Level, 3) << "the gold card was not sold";
    Tap(kTip);
    AwaitShown("UIBattleResultView/Continue");
    Wait(1.5);
    Shot("tutorial-ranking");
    Tap("UIBattleResultView/Continue");
    AwaitShown("UIBattleFinishedView/Quit");
    Wait(1.5);
    Shot("tutorial-rewards");
    // The reward on the client must match what the server recorded. The check for more than zero
    // is needed because two empty values would match as well.
    EXPECT_EQ(StoredAccount().lootOfLastMatch.cash, Me().Diamond);
    EXPECT_GT(Me().Diamond, 0);
    Tap("UIBattleFinishedView/Quit");
    AwaitHomeTip("guide_tip_9");

    // The first match, in the same run: the battle's store, with its frames and locks, stays behind.
    Tap(kTip);
    TapThroughTip("guide_tip_10", "UIHomeBattleView/Battle");
    AwaitShown("UIHomeBattleView/StartMatch");
    EXPECT_TRUE(IsShown("Chat")) << "the team room has no chat";
    TapThroughTip("guide_tip_11", "UIHomeBattleView/StartMatch");
    AwaitShown("UIHomeBattleView/Heroes/Hero/Video", kLongestTurnSeconds);
    ChooseAndLoad();
    EXPECT_TRUE(GuideMgr::Instance().IsFirstBattle);
    // Refresh and the first card were both locked in the scripted battle; a card in the player's
    // hands shows that they work again.
    Tap("UIStoreView/Refresh");
    Tap(Card(1));
    Await([] { return !Me().CardVos.empty(); });
    EXPECT_FALSE(Find("GuideStoreView"));
    EXPECT_FALSE(IsShown("UIStoreView/Hand"));
    Shot("first-match");
}

TEST_F(TutorialJourney, LeadsThroughTheFirstMatchAndTheUpgrade) {
    // Few hit points at the start keep the match short enough to be played out here.
    servers.Options().match = {.startingHp = 2};
    LogInAt(GuideMgr::kBattleCreated);
    AwaitHomeTip("guide_tip_9");
    Tap(kTip);
    TapThroughTip("guide_tip_10", "UIHomeBattleView/Battle");
    TapThroughTip("guide_tip_11", "UIHomeBattleView/StartMatch");
    AwaitShown("UIHomeBattleView/Heroes/Hero/Video", kLongestTurnSeconds);
    // The tutorial's first match is not asked for with the ordinary match command, yet the stored
    // progress has to move on.
    EXPECT_EQ(servers.RequestCount("Cmd_Match"), 0);
    EXPECT_EQ(StoredAccount().guide, GuideMgr::kFirstMatchRequested);
    ChooseAndLoad();
    EXPECT_TRUE(GuideMgr::Instance().IsFirstBattle);

    while (!Find("UIBattleResultView")) {
        // Each round ends with either the result or a ready button. The poke does nothing when the
        // result came first, and the second after it keeps the loop from answering the same button
        // again at once.
        Await([] { return Find("UIBattleResultView") || IsShown("ReadyPlace/Ready"); }, kLongestTurnSeconds);
        Poke("ReadyPlace/Ready");
        Wait(1);
    }
    Tap("UIBattleResultView/Continue");
    Tap("UIBattleFinishedView/OpenBox");
    // Strikes anew each time the condition is checked, so the test needn't know how many strikes
    // the box takes.
    Await([this] {
        Poke("UIOpenBoxView/Strike");
        return IsShown("UIOpenBoxView/Confirm");
    });
    Tap("UIOpenBoxView/Confirm");

    // Clears the notices away first; the next line waits for the same tip again and then taps
    // through it.
    AwaitHomeTip("guide_tip_12");
    TapThroughTip("guide_tip_12", "HomeUI/Hero");
    TapThroughTip("guide_tip_21", "UIHomeHeroView/Tile");
    Tap("UIHomeHeroUpView/Upgrade");
    TapTip("guide_tip_19");
    // The progress reaches the account through a request, so it is awaited and not read straight
    // after the tap.
    Await([this] { return StoredAccount().guide == GuideMgr::kFinished; });
    EXPECT_EQ(StoredAccount().heroes.at("h1").level, 2);

    // After a restart the client has only the stored progress to go by, so a tip here would mean
    // that the end was not kept.
    Restart();
    GoHome();
    EXPECT_FALSE(Find(kTip));
}

/// A player who reads each tip through before tapping it, at a pace of that many seconds.
class TutorialAtAReadingPace : public TutorialJourney, public testing::WithParamInterface<double> {};

TEST_P(TutorialAtAReadingPace, MeetsEveryTipInOrder) {
    // One step of the script: `shown` tells whether it is on the screen, and `tapped` is the
    // control that leads on from it. For a pointer that is the control it points at.
    struct Lesson {
        std::string name;
        std::function<bool()> shown;
        std::string tapped;
    };
    const auto tip = [](const char* key) { return Lesson{key, [key] { return ShowsTip(key); }, kTip}; };
    const auto frame = [](const std::string& name) {
        return Lesson{name, [name] { return IsShown(name + "/Note"); }, name + "/Button"};
    };
    const auto pointer = [](const std::string& control) {
        return Lesson{"pointer at " + control, [control] { return PointsAt(control); }, control};
    };
    // The order is what is being tested. The purple card's tip and pointer stand here twice, once
    // for each card, with the lesson between them, so the first showing can't be taken for the
    // second.
    const std::vector<Lesson> lessons{
        tip("guide_tip_7"),
        frame("GuideMoney"),
        frame("GuideStoreView"),
        tip("guide_tip_15"),
        pointer(Card(3)),
        {"lesson of the new level", [] { return IsShown("UIGuideDesView/Known"); }, "UIGuideDesView/Known"},
        tip("guide_tip_15"),
        pointer(Card(3)),
        tip("guide_tip_3"),
        // The first fight plays on under these two, and may well end before the second has been read.
        frame("GuideStatusBar"),
        frame("GuideGenreOnTop"),
        tip("guide_tip_thjl"),
        pointer("UIStoreView/Refresh"),
        pointer(Card(2)),
        tip("guide_tip_18"),
    };

    LogIn(Player::Newcomer);
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        Await(lesson.shown, kLongestTurnSeconds);
        Wait(GetParam());
        // Checks again after the reading time: a step that the script replaced meanwhile would
        // leave the tap to land on something else.
        ASSERT_TRUE(lesson.shown()) << "taken away unread";
        Tap(lesson.tapped);
    }
    AwaitShown("UIBattleResultView/Continue");
}

/// Two reads of 12 s outlast the first fight.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialAtAReadingPace, testing::Values(8.0, 12.0),
                         [](const auto& pace) { return fmt::format("{}s", pace.param); });

TEST_F(TutorialJourney, DoubleTapsOnThePurpleCardsKeepToTheScript) {
    ReachFirstPurchase();
    BuyBothPurpleCards(true);
    // The second touch of each pair falls on the card or on the lesson it brought up, and must not
    // send a further command.
    EXPECT_EQ(servers.RequestCount("Cmd_GuideCmd"), 3) << "two purple cards, and then one fight";
    TapFrame("GuideStatusBar");
    TapFrame("GuideGenreOnTop");
    TapTip("guide_tip_thjl", kLongestTurnSeconds);
    AwaitPointer("UIStoreView/Refresh");
}

TEST_F(TutorialJourney, ASecondTapOnThePurpleCardsTipAsksAndPaysOnce) {
    ReachTheStoreTip();
    const int money = Me().Money;
    // The store may have been refreshed before, so the count is compared with this one and not
    // with zero.
    const int refreshes = servers.RequestCount("Cmd_RefreshCardPool");
    TapTwiceBeforeAReply(kTip);
    AwaitPointer(Card(3));
    // A duplicate that is merely late would be missed if the counts were read as soon as the
    // pointer appears.
    Wait(1);
    EXPECT_EQ(servers.RequestCount("Cmd_GuideCmd"), 1);
    EXPECT_EQ(servers.RequestCount("Cmd_RefreshCardPool"), refreshes + 1);
    EXPECT_EQ(Me().Money, money - GameConf::Current().CARD_REFRESH_MONEY);
}

TEST_F(TutorialJourney, ATipWhoseCommandWentUnansweredAsksAgainAtTheNextTap) {
    ReachTheStoreTip();
    const int money = Me().Money;
    // The servers drop the next script command, so the client gets neither a card nor a refusal.
    servers.SpoilNext("Cmd_GuideCmd", Servers::Fault::Drop);
    Tap(kTip);
    Wait(3);
    EXPECT_TRUE(ShowsTip("guide_tip_15")) << "the tip waits for the script";
    Tap(kTip);
    AwaitPointer(Card(3));
    // The dropped command is counted too, so two means one repeat. The refresh is nevertheless
    // paid for once: if it costs 1 and the player had 10, 9 are left.
    EXPECT_EQ(servers.RequestCount("Cmd_GuideCmd"), 2);
    EXPECT_EQ(Me().Money, money - GameConf::Current().CARD_REFRESH_MONEY);
}

TEST_F(TutorialJourney, APurchaseThatIsNeverAnsweredLetsThePurchasesTipLeadOnInTime) {
    ReachFirstPurchase();
    // The purchase gets no reply, so the hero's level never rises and the script has nothing to
    // show for the tap.
    servers.SpoilNext("Cmd_BuyCard", Servers::Fault::Drop);
    Tap(Card(3));
    TapTip("guide_tip_3");
    Wait(1);
    EXPECT_TRUE(ShowsTip("guide_tip_3")) << "the purchase's reply may still bring the hero's new level";
    // A second has passed since the tip was tapped, so a full wait on top of it is sure to outlast
    // the client's patience. After that the tip may lead on without the reply.
    Wait(PendingReplies::kPatienceSeconds);
    Tap(kTip);
    Await([] { return !ShowsTip("guide_tip_3"); });
    EXPECT_EQ(servers.RequestCount("Cmd_GuideCmd"), 2) << "the purple card, and then the fight";
}

TEST_F(TutorialJourney, AFrameThatTheFightLeftOpenIsReadBeforeTheNewTurnsTip) {
    ReachFirstPurchase();
    BuyBothPurpleCards();
    TapFrame("GuideStatusBar");
    AwaitShown("GuideGenreOnTop/Note");

    // The frame is left open on purpose until the fight is over and the next turn has begun.
    Await([] { return BattleSimulator::Instance().Turn() == 2; }, kLongestTurnSeconds);
    // Gives the new turn's tip time to appear, without which its absence would prove nothing.
    Wait(2);
    EXPECT_TRUE(IsShown("GuideGenreOnTop/Note")) << "the new turn took the frame away unread";
    EXPECT_FALSE(IsShown(kTip)) << "the new turn's tip came over the frame";
    TapFrame("GuideGenreOnTop");
    TapTip("guide_tip_thjl");
    // At 5 the refresh pointer is due, so this is the moment at which a leftover frame would cover
    // it.
    Await([] { return TextOf(kCountDown) == "5"; });
    EXPECT_FALSE(IsShown("GuideGenreOnTop/Note")) << "the genre frame hides the refresh pointer";
    Shot("refresh-uncovered");
    Tap("UIStoreView/Refresh");
    AwaitPointer(Card(2));
}

TEST_F(TutorialJourney, ThePrivilegeBoughtAtTheEndShowsTheCards) {
    // The privilege is paid for with coupons, which the account needs before the battle begins.
    ReachFirstPurchase([](Servers::Account& account) { account.props[Servers::ItemId::kCoupon] = 1000; });
    FightToTheLastTip();
    Tap(kTip);
    Tap("UIBattleResultView/Statistics");
    Tap("UIStatView/Player/NickName");
    AwaitShown("UIStatView/Locked/Unlock");
    Tap("UIStatView/Unlock");
    Tap("UICashPonView/Pay");
    AwaitShown("UIGetItemView");
    EXPECT_GT(StoredAccount().vipUntil, 0);
    Tap("UIGetItemView/Take");

    for (const char* row : {"UIStatView/Player", "UIStatView/Player[1]"}) {
        Tap(fmt::format("{}/NickName", row));
        // A lock that is still to come needs this moment to appear, or the check would pass too
        // early.
        Wait(0.3);
        EXPECT_FALSE(IsShown("UIStatView/Locked")) << row;
        // The rows' order is not fixed, so the player's own row is known by its nickname. The
        // cards are awaited in that row alone; for the other it is enough that the lock is gone.
        if (TextOf(fmt::format("{}/NickName", row)) == Me().NickName) AwaitShown("UIStatView/Cards/iCard");
    }
    Shot("tutorial-statistics-open");
}

TEST_F(TutorialJourney, ARestartDuringTheBattleGoesOnAtHome) {
    ReachFirstPurchase();
    Restart();
    LogIn();
    AwaitHomeTip("guide_tip_9");
    // The count is still that of the first login: the unfinished battle is not started over.
    EXPECT_EQ(servers.RequestCount("Cmd_CreateGuideRoom"), 1);
}

TEST_F(TutorialJourney, ALostConnectionLeavesNothingOfTheBattleBehind) {
    // The servers refuse to store the progress, so the account stays at 0. The home tip can then
    // come only from what the client remembers of the battle.
    servers.RefuseNext("guide");
    ReachFirstPurchase();
    Tap(Card(3));
    // The connection is cut just as the new level's lesson is due, the moment at which it could be
    // carried over to the home page.
    Await([] { return Me().heroVo->Level == 2; });
    Steps(2);
    LoseConnection();
    AwaitHomeTip("guide_tip_9");
    EXPECT_EQ(StoredAccount().guide, 0) << "the progress was to come from the client's own memory";
    EXPECT_FALSE(Find("UIGuideDesView"));
}

TEST_F(TutorialJourney, FramesDoNotFollowThePlayerHome) {
    ReachFirstPurchase();
    BuyBothPurpleCards();
    // The frame has to be open when the connection goes, for its absence at home to mean
    // something.
    AwaitShown("GuideStatusBar/Note");
    LoseConnection();
    AwaitHomeTip("guide_tip_9");
    EXPECT_FALSE(Find("GuideStatusBar"));
}

TEST_F(TutorialJourney, ARefusedRoomRecordsNoProgressAndCanBeTriedAgain) {
    servers.RefuseNext("Cmd_CreateGuideRoom");
    LogIn(Player::Newcomer);
    Await([this] { return Logged(Log::Level::Error, "did not create"); });
    AwaitShown("UIConfirmView/Confirm");
    Wait(0.5);
    Shot("refused");
    EXPECT_EQ(TextOf("UIConfirmView/Panel/Question/Title"), "无法进入新手教学，请稍后再试。");
    // Neither the tutorial mode nor the stored progress may move before the room exists.
    EXPECT_FALSE(GuideMgr::Instance().IsGuide);
    EXPECT_EQ(servers.RequestCount("guide"), 0);

    Tap("UIConfirmView/Confirm");
    AwaitTip("guide_tip_7");
    // The refused request and the one sent on confirming: the answer to the question is itself the
    // retry.
    EXPECT_EQ(servers.RequestCount("Cmd_CreateGuideRoom"), 2);
}

TEST_F(TutorialJourney, ADamagedBattleSceneIsNamedAndLeadsHome) {
    // Damaged before the login, so that the client meets it on its way into the battle.
    assets.Corrupt("Scenes/BattleScene");
    LogIn(Player::Newcomer);
    AwaitShown("UIConfirmView/Confirm");
    EXPECT_THAT(TextOf("UIConfirmView/Panel/Question/Title"), ::testing::HasSubstr("Scenes/BattleScene"));
    Tap("UIConfirmView/Confirm");
    // Both must hold: the room has been left and the home scene is the current one. Either alone
    // would be a half-finished return.
    Await([] { return BattleSimulator::Instance().RoomName().empty() && Scenes::CurrentName() == "HomeScene"; });
}

TEST_F(TutorialJourney, ADamagedOverlayIsNamedAndLeadsHome) {
    // The overlay is loaded after the first tip, so here the failure comes in the middle of a
    // running battle and not on entering it.
    assets.Corrupt("Prefabs/Guide/Components/GuideMoney");
    LogIn(Player::Newcomer);
    TapTip("guide_tip_7");
    AwaitShown("UIConfirmView/Confirm");
    EXPECT_THAT(TextOf("UIConfirmView/Panel/Question/Title"), ::testing::HasSubstr("GuideMoney"));
    Tap("UIConfirmView/Confirm");
    Await([] { return BattleSimulator::Instance().RoomName().empty() && Scenes::CurrentName() == "HomeScene"; });
}

TEST_F(TutorialJourney, AConnectionLostBeforeTheRoomIsMadeStartsOver) {
    SignUp(Player::Newcomer);
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    // The servers go first here, so that they are cut off before they have read the request: the client's frame is
    // stepped without the poll that follows it in `Step`.
    for (int frame = 0; frame < 1000 && !GuideMgr::Instance().IsGuide; ++frame) {
        servers.Poll();
        EngineTest::Step();  // NOLINT(bugprone-parent-virtual-call)
    }
    LoseConnection();
    AwaitTip("guide_tip_7");
    // The request made before the cut was never read and so isn't counted; the one is that of the
    // second attempt.
    EXPECT_EQ(servers.RequestCount("Cmd_CreateGuideRoom"), 1);
}

TEST_F(TutorialJourney, EndsAtOnceWhenTheFirstHeroCannotBeUpgraded) {
    SignUp(Player::Newcomer);
    servers.ChangeAccount(userId, [](Servers::Account& account) {
        account.guide = GuideMgr::kFirstMatchRequested;
        // Four fragments are too few for the upgrade that the remaining tips teach, so the
        // tutorial is marked as finished on reaching home.
        account.heroes["h1"].fragments = 4;
    });
    GoHome();
    EXPECT_FALSE(Find(kTip));
    EXPECT_EQ(StoredAccount().guide, GuideMgr::kFinished);
}

struct Leaving {
    // Also serves as the name of the test case, so it may hold only letters and digits.
    const char* name;
    /// The scripted room turns the player away at the door; else the connection is lost after the first purchase.
    std::optional<Servers::Fault> entry;
    /// Instead of closing, the connection falls silent.
    std::optional<Servers::Zone::Stall> stall;
};

// GoogleTest finds this by the argument's type and prints the name where it would otherwise dump
// the bytes.
void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

class UnfinishedTutorialBattle : public TutorialJourney, public testing::WithParamInterface<Leaving> {};

TEST_P(UnfinishedTutorialBattle, LeadsToAnOrdinaryHomeAndOnToTheFirstMatch) {
    const Leaving& leaving = GetParam();
    // A set `entry` spoils the request to join the room, before any purchase is possible. Without
    // it the battle runs to the first pointer, and then the connection falls silent if `stall` is
    // set or is cut if it isn't.
    if (leaving.entry) {
        SignUp(Player::Newcomer);
        servers.SpoilNext("Cmd_CreateUser", *leaving.entry);
        LogIn();
    } else {
        ReachFirstPurchase();
        leaving.stall ? servers.Stall(userId, *leaving.stall) : servers.Cut(userId);
    }
    // A silent connection gives no sign of its own, so the limit has to cover the time that the
    // client takes to notice.
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    EXPECT_THAT(TextOf("UIConfirmView"), testing::HasSubstr("与服务器的连接已断开"));
    Tap("UIConfirmView/Confirm");

    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    // The mode has to be off as soon as the home scene is there, because the team room's chat
    // depends on it.
    EXPECT_FALSE(GuideMgr::Instance().IsGuide) << "the home is built in the tutorial battle's mode";
    AwaitHomeTip("guide_tip_9");
    Tap(kTip);
    TapThroughTip("guide_tip_10", "UIHomeBattleView/Battle");
    AwaitShown("UIHomeBattleView/StartMatch");
    EXPECT_TRUE(IsShown("Chat")) << "the team room has no chat";
    EXPECT_EQ(StoredAccount().guide, GuideMgr::kBattleCreated);
    // One room for all four cases: a player who was thrown out goes on to the first match and
    // isn't sent back to the script.
    EXPECT_EQ(servers.RequestCount("Cmd_CreateGuideRoom"), 1);
}

// Members left out are empty, so CutInTheBattle has neither an entry fault nor a stall and takes
// the plain cut.
INSTANTIATE_TEST_SUITE_P(Tutorial, UnfinishedTutorialBattle,
                         testing::Values(Leaving{"RefusedEntry", Servers::Fault::Refuse},
                                         Leaving{"GarbledEntry", Servers::Fault::Garble}, Leaving{"CutInTheBattle"},
                                         Leaving{"SilentInTheBattle", {}, Servers::Zone::Stall::Silence}),
                         [](const auto& leaving) { return std::string(leaving.param.name); });

class WildTutorialJourney : public TutorialJourney, public testing::WithParamInterface<unsigned> {};

TEST_P(WildTutorialJourney, NoOrderOfTapsGetsStuck) {
    const std::vector<std::string> controls{Card(1), Card(2), Card(3), "UIStoreView/Refresh", "UIGuideDesView/Known"};
    // The parameter is the seed, so a run that got stuck can be repeated. The range at the end
    // gives 1, 2 and 3.
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> fraction;
    LogIn(Player::Newcomer);
    for (int tap = 0; tap < 1500 && !Find("UIBattleResultView"); ++tap) {
        // About half of the taps go to controls that the script uses, since points picked at
        // random would seldom hit them. The others may land anywhere on the screen.
        if (random() % 2 == 0) {
            Poke(controls[random() % controls.size()]);
        } else {
            TapAt(Vec2{fraction(random), fraction(random)} * Vec2(Host::ScreenSize()));
        }
        // From 0 to 11 frames pass between taps, so some come before the last one has had any
        // effect.
        Steps(static_cast<int>(random() % 12));
    }
    EXPECT_TRUE(Find("UIBattleResultView"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WildTutorialJourney, testing::Range(1u, 4u));

/// A phone, a shorter phone, a landscape window and a tablet.
class TutorialOnEveryScreen : public TutorialJourney, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    TutorialOnEveryScreen() {
        // Set in the constructor, which GoogleTest runs before SetUp. A screen of 1080 by 1920
        // gives its pictures the suffix "-1080x1920".
        std::tie(options.width, options.height) = GetParam();
        shotSuffix = fmt::format("-{}x{}", options.width, options.height);
    }

    static Rect OnScreen(const Node& node) { return node.FindInParents<Canvas>()->ScreenRect(node); }
    static Rect OnScreen(const std::string& path) { return OnScreen(*Find(path)); }

    /// Where the row's shown items lie.
    static Rect ShownParts(const std::string& path) {
        // Starts out empty, so that the first shown item sets the extent; joining it to a zero
        // rectangle would stretch it to the origin. With no item shown, `value()` throws.
        std::optional<Rect> extent;
        for (const Ref<Node>& part : Find(path)->Children()) {
            if (!part->IsActiveInHierarchy()) continue;
            extent = extent ? Union(*extent, OnScreen(*part)) : OnScreen(*part);
        }
        return extent.value();
    }

    /// The frame's gold rim must surround the control, with no more than a little to spare on any side.
    void TapFrameAround(const std::string& frame, const std::function<Rect()>& control,
                        std::source_location caller = std::source_location::current()) {
        constexpr float kMostSpare = 40;
        AwaitShown(frame + "/Note", 20, caller);
        Wait(0.4);
        const Ref<Node> outline = Find(frame + "/Outline");
        const Rect rim = OnScreen(outline->Child("Rim"));
        // The control is measured here and not by the caller, so that its place is read once the
        // frame has come up and settled.
        const Rect target = control();
        // Turns the 40 units of the canvas into screen pixels by the scale at which the rim is
        // drawn. A rim 400 units wide that covers 200 pixels gives a spare of 20.
        const float spare = kMostSpare * (rim.max.x - rim.min.x) / outline->Child("Rim").Size().x;
        const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()), frame);
        // A rectangle lies within another if joining the two changes nothing; edges that coincide
        // count as inside.
        const auto contains = [](const Rect& outer, const Rect& inner) { return Union(outer, inner) == outer; };
        const auto describe = [&] {
            return fmt::format("rim ({}, {})-({}, {}), control ({}, {})-({}, {})", rim.min.x, rim.min.y, rim.max.x,
                               rim.max.y, target.min.x, target.min.y, target.max.x, target.max.y);
        };
        EXPECT_TRUE(contains(rim, target)) << "the control sticks out of its frame: " << describe();
        // The opposite check, without which a frame around the whole screen would pass. With a
        // spare of 20, a control from x = 100 to 300 allows a rim whose left edge is at 80 to 100
        // and whose right edge is at 300 to 320.
        EXPECT_TRUE(contains({target.min - spare, target.max + spare}, rim))
            << "the frame stands away from its control: " << describe();
        Shot(frame + shotSuffix);
        Tap(frame + "/Button");
    }
};

TEST_P(TutorialOnEveryScreen, FramesAndPointersSitOnTheirControls) {
    LogIn(Player::Newcomer);
    TapTip("guide_tip_7");
    TapFrameAround("GuideMoney", [] {
        // With the room that the hint of interest takes when it appears.
        const Ref<Node> money = Find("MainUI/Bottom/Money");
        return Union(OnScreen(money->Child("Price")), OnScreen(money->Child("Hint")));
    });
    TapFrameAround("GuideStoreView", [] { return OnScreen("UIStoreView/Panel"); });
    TapTip("guide_tip_15");
    AwaitPointer(Card(3));
    BuyBothPurpleCards();
    // The bar has no single node measured here: its left and right parts are joined into one
    // rectangle for the frame to surround.
    TapFrameAround("GuideStatusBar", [] {
        return Union(OnScreen("MainUI/StatusBar/Group/Left"), OnScreen("MainUI/StatusBar/Group/Right"));
    });
    // The number of genres on show depends on the cards bought, so the frame is compared with the
    // items that are active now.
    TapFrameAround("GuideGenreOnTop", [] { return ShownParts("MainUI/Genres/Items"); });
    TapTip("guide_tip_thjl", kLongestTurnSeconds);
    AwaitPointer("UIStoreView/Refresh");
    Tap("UIStoreView/Refresh");
    AwaitPointer(Card(2));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialOnEveryScreen,
                         testing::Values(std::pair(1080, 2300), std::pair(1080, 1920), std::pair(1280, 800),
                                         std::pair(1800, 2300)));

}  // namespace
}  // namespace Yoln::Testing
