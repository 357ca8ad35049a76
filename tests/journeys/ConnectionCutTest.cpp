#include "battle/BattleSimulator.h"
#include "battle/PendingReplies.h"
#include "core/localize/i18n.h"
#include "engine/scene/Scenes.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

constexpr double kLongestPhaseSeconds = 90;

using Stall = Servers::Zone::Stall;

class ConnectionCut;

struct Phase {
    const char* name;
    /// From the idle home page to the moment of the cut.
    void (ConnectionCut::*reach)();
    /// Whether a match goes on without the player, to be rejoined. From the hero choice on, the battle room has it.
    bool rejoins;
    /// Either button of the dialog leads home.
    const char* answer = "UIConfirmView/Confirm";
    /// Instead of closing, the connection stays open and carries nothing that the client can read.
    std::optional<Stall> stall;
};

void PrintTo(const Phase& phase, std::ostream* out) {
    *out << phase.name;
}

class ConnectionCut : public Journey, public ::testing::WithParamInterface<Phase> {
public:
    ConnectionCut() {
        servers.Options().sociableBots = false;
        servers.Options().match = {.mode = 6, .equipmentTurns = std::vector{2}};
    }

    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
    static bool InMatch() { return Scenes::CurrentName() == "BattleScene"; }

    void TeamRoom() { EnterTeamRoom(); }

    void Matching() {
        EnterTeamRoom();
        Tap("UIHomeBattleView/StartMatch");
        AwaitShown("UIHomeBattleView/Cancel");
    }

    void HeroChoice() {
        EnterTeamRoom();
        FindMatch();
    }

    void Voting() {
        HeroChoice();
        Tap("UIHomeBattleView/Heroes/Hero");
        Tap("UIHomeBattleView/ConfirmHero");
        AwaitShown("UIHomeBattleView/Modes/Mode", kLongestPhaseSeconds);
    }

    void Buying() {
        EnterMatch();
        Await([] { return Match().Status() == R::BattleStatus::Ready && IsShown("ReadyPlace/Ready"); },
              kLongestPhaseSeconds);
    }

    void Fighting() {
        Buying();
        Tap("ReadyPlace/Ready");
        Await([] { return Match().Status() == R::BattleStatus::Battle; }, kLongestPhaseSeconds);
    }

    void PickingEquipment() {
        Fighting();
        AwaitShown("UIEquipmentView/Item", kLongestPhaseSeconds);
    }

    void Ending() {
        servers.Options().match.startingHp = 2;
        PlayMatch();
    }
};

TEST_P(ConnectionCut, LeadsToAWorkingHomeAndBackIntoTheMatch) {
    GoHome();
    (this->*GetParam().reach)();
    if (const auto stall = GetParam().stall) {
        servers.Stall(userId, *stall);
    } else {
        servers.Cut(userId);
    }
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    EXPECT_THAT(TextOf("UIConfirmView"), ::testing::HasSubstr("与服务器的连接已断开"));
    Shot(fmt::format("cut-{}", GetParam().name));
    Tap(GetParam().answer);

    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    TapThroughToHome();
    if (GetParam().rejoins) {
        Await(InMatch, kLongestPhaseSeconds);
        EXPECT_TRUE(Match().QueryHeroByUserId(userId));
        return;
    }
    EXPECT_FALSE(WaitUntil(InMatch, 5));
    EnterTeamRoom();
    FindMatch();
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ConnectionCut,
    ::testing::Values(Phase{"TeamRoom", &ConnectionCut::TeamRoom, false},
                      Phase{"Matching", &ConnectionCut::Matching, false, "UIConfirmView/Cancel"},
                      Phase{"HeroChoice", &ConnectionCut::HeroChoice, true},
                      Phase{"Vote", &ConnectionCut::Voting, true}, Phase{"Buying", &ConnectionCut::Buying, true},
                      Phase{"Fighting", &ConnectionCut::Fighting, true, "UIConfirmView/Cancel"},
                      Phase{"Equipment", &ConnectionCut::PickingEquipment, true},
                      Phase{"End", &ConnectionCut::Ending, false},
                      Phase{"SilentTeamRoom", &ConnectionCut::TeamRoom, false, "UIConfirmView/Confirm", Stall::Silence},
                      // The lobby goes on to find the silent player a match, which is rejoined.
                      Phase{"SilentMatching", &ConnectionCut::Matching, true, "UIConfirmView/Confirm", Stall::Silence},
                      Phase{"SilentBuying", &ConnectionCut::Buying, true, "UIConfirmView/Cancel", Stall::Silence},
                      Phase{"SilentFight", &ConnectionCut::Fighting, true, "UIConfirmView/Confirm", Stall::Silence},
                      Phase{"EndlessFrameInFight", &ConnectionCut::Fighting, true, "UIConfirmView/Confirm",
                            Stall::EndlessFrame},
                      Phase{"SilentEnd", &ConnectionCut::Ending, false, "UIConfirmView/Confirm", Stall::Silence}),
    [](const auto& phase) { return std::string(phase.param.name); });

/// A request on the way into the battle room, and what befalls its reply.
struct Entry {
    const char* name;
    const char* request;
    Servers::Fault fault;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name;
}

class RefusedEntry : public Journey, public ::testing::WithParamInterface<Entry> {
public:
    RefusedEntry() { servers.Options().sociableBots = false; }
};

TEST_P(RefusedEntry, ToTheBattleRoomLeadsToAWorkingHomeAndBackIntoTheMatch) {
    GoHome();
    EnterTeamRoom();
    servers.SpoilNext(GetParam().request, GetParam().fault);
    Tap("UIHomeBattleView/StartMatch");
    AwaitShown("UIConfirmView/Confirm", kLongestPhaseSeconds);
    EXPECT_THAT(TextOf("UIConfirmView"), ::testing::HasSubstr("与服务器的连接已断开"));
    Tap("UIConfirmView/Confirm");

    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    TapThroughToHome();
    Await(ConnectionCut::InMatch, kLongestPhaseSeconds);
    // Back before the heroes were chosen, the player is given one, and buys in the first turn.
    Await([&] { return ConnectionCut::Match().QueryHeroByUserId(userId) != nullptr; }, kLongestPhaseSeconds);
    AwaitShown("ReadyPlace/Ready", kLongestPhaseSeconds);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedEntry,
                         ::testing::Values(Entry{"Refused", "Cmd_CreateUser", Servers::Fault::Refuse},
                                           Entry{"Garbled", "Cmd_CreateUser", Servers::Fault::Garble},
                                           Entry{"Mistyped", "Cmd_CreateUser", Servers::Fault::Mistype},
                                           Entry{"ZoneLoginRefused", Servers::Faults::kZoneLogin,
                                                 Servers::Fault::Refuse},
                                           Entry{"JoinRefused", Servers::Faults::kJoinRoom, Servers::Fault::Refuse}),
                         [](const auto& entry) { return std::string(entry.param.name); });

/// Links that stay up but fail the player in other ways, and a battle server that cannot be reached.
class TroubledLink : public Journey {
public:
    /// The slowest link on which the trials met a live match: a turn's frames take more than a minute on it.
    static constexpr int kSlowLinkBytesPerSecond = 450;
    /// As long as a whole match may last on that link.
    static constexpr double kSlowMatchSeconds = 20 * 60;

    TroubledLink() { servers.Options().sociableBots = false; }

    /// From the idle page into a match over the slow link, the server choosing a hero and a mode for a player who is
    /// late.
    void StartMatchOnTheSlowLink() {
        servers.Options().linkBytesPerSecond = kSlowLinkBytesPerSecond;
        EnterTeamRoom();
        Tap("UIHomeBattleView/StartMatch");
    }

    static bool AtTheConnectionDialog() { return IsShown("UIConfirmView/Confirm"); }

    /// Through whatever the match asks of a player who buys nothing, until the condition holds.
    void PlayAlongUntil(const std::function<bool()>& condition, double mostSeconds) {
        Await(
            [&] {
                if (condition()) return true;
                if (IsShown("UIEquipmentView/Item")) Tap("UIEquipmentView/Item");
                if (ConnectionCut::Match().CanShowReadyButton() && IsShown("ReadyPlace/Ready")) Tap("ReadyPlace/Ready");
                return condition();
            },
            mostSeconds);
    }

    /// Taps through the dialog that a lost connection brings, to the page built again. The notices, read at the
    /// launch, do not come back.
    void BackHomeFromTheDialog() {
        Tap("UIConfirmView/Confirm");
        Await([] {
            return Scenes::CurrentName() == "HomeScene" && Find("UIHomeBattleView") && !AtTheConnectionDialog();
        });
    }

    int LostConnections() const { return TimesLogged(Log::Level::Error, "lost; reason is: unknown"); }
};

TEST_F(TroubledLink, ASlowLinkCarriesAWholeMatchAndARejoin) {
    // Enough to outlive the fight in which the link is cut, but not many more.
    servers.Options().match = {.startingHp = 12};
    GoHome();
    StartMatchOnTheSlowLink();
    PlayAlongUntil(
        [] { return ConnectionCut::Match().Turn() >= 2 && ConnectionCut::Match().Status() == R::BattleStatus::Battle; },
        kSlowMatchSeconds);
    EXPECT_EQ(LostConnections(), 0);

    servers.Cut(userId);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    // The room's state comes as slowly as everything else.
    PlayAlongUntil([] { return IsRanked(); }, kSlowMatchSeconds);
    EXPECT_EQ(LostConnections(), 1) << "only the cut";
    EXPECT_FALSE(Logged(Log::Level::Error, "come no nearer"));
    EXPECT_EQ(TimesLogged(Log::Level::Info, "Still in a battle room"), 1);
}

TEST_F(TroubledLink, ALossyLinkCarriesARejoin) {
    // The trials' lossy link: 2 s each way, and a packet of each exchange lost and sent again three round trips later,
    // so that an exchange takes 16 s, half of it each way.
    constexpr std::chrono::seconds kLossyLinkDelay{8};
    GoHome();
    EnterMatch();
    servers.Options().linkDelay = kLossyLinkDelay;
    servers.Cut(userId);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    // Connecting, the handshake, the login, the join and the room's state take an exchange or more each.
    Await([&] { return ConnectionCut::InMatch() && ConnectionCut::Match().QueryHeroByUserId(userId); },
          4 * kLongestPhaseSeconds);
    EXPECT_EQ(LostConnections(), 1) << "only the cut";
    EXPECT_FALSE(Logged(Log::Level::Error, "Connect failed."));
    EXPECT_FALSE(Logged(Log::Level::Error, "come no nearer"));
}

TEST_F(TroubledLink, APurchaseWhoseReplyComesBehindAFightsFramesIsShownBought) {
    servers.Options().match = {.startingMoney = 100};
    GoHome();
    StartMatchOnTheSlowLink();
    // The march of a turn, with the fight's frames, or what goes before them, arriving: a reply comes behind them.
    double busy = 0;
    PlayAlongUntil(
        [&] {
            const double before = std::exchange(busy, SfsMgr::Instance().BusySeconds());
            return ConnectionCut::Match().Turn() >= 2 &&
                   ConnectionCut::Match().Status() == R::BattleStatus::GoFighting && busy > before;
        },
        kSlowMatchSeconds);
    if (!IsShown("UIStoreView/Card1")) Tap("StoreTab");
    AwaitShown("UIStoreView/Card1");
    const UserVo& me = *ConnectionCut::Match().MyUser();
    const std::size_t owned = me.CardVos.size();
    Tap("UIStoreView/Card1");

    bool toldOfFailure = false;
    Await(
        [&] {
            toldOfFailure =
                toldOfFailure ||
                (IsShown("ToptipHurt") && TextOf("ToptipManager").find(i18n::_("request_failed")) != std::string::npos);
            return toldOfFailure || me.CardVos.size() > owned;
        },
        kSlowMatchSeconds);
    EXPECT_FALSE(toldOfFailure) << "the purchase was given up";
    EXPECT_EQ(servers.RequestCount("Cmd_BuyCard"), 1);
    EXPECT_GT(SfsMgr::Instance().BusySeconds() - busy, PendingReplies::kPatienceSeconds) << "the case was not met";
}

TEST_F(TroubledLink, AnUnreachableBattleServerLeavesAWorkingPageThatOffersTheRejoin) {
    GoHome();
    EnterMatch();
    servers.SetBattleServerReachable(false);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    // The rejoin that comes of itself cannot connect, and says so.
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    AwaitShown("UIHomeBattleView/RejoinOffer");
    Shot("rejoin-offered");

    // Other pages open, and nothing starts a rejoin but the offer.
    Tap("UIHomeBattleView/Mail");
    AwaitShown("UIMailView");
    Tap("UIMailView/Back");
    EXPECT_FALSE(WaitUntil([] { return IsShown("UIHomeBattleView/RejoinBanner") || AtTheConnectionDialog(); }, 30));
    EXPECT_TRUE(IsShown("UIHomeBattleView/RejoinOffer"));
    EXPECT_EQ(TimesLogged(Log::Level::Error, "Connect failed."), 1);
    // The lobby still answers, and the way to a new match is open.
    EnterTeamRoom();
    EXPECT_FALSE(IsShown("UIHomeBattleView/RejoinOffer"));
    Tap("UIHomeBattleView/Back");
    AwaitShown("UIHomeBattleView/RejoinOffer");

    servers.SetBattleServerReachable(true);
    Tap("UIHomeBattleView/RejoinOffer");
    AwaitShown("UIHomeBattleView/RejoinBanner");
    Await(ConnectionCut::InMatch, kLongestPhaseSeconds);
    EXPECT_TRUE(ConnectionCut::Match().QueryHeroByUserId(userId));
}

TEST_F(TroubledLink, ARejoinWaitsForTheServerToEndTheSessionThatWasLost) {
    GoHome();
    EnterMatch();
    // The link goes down just after a heartbeat, and comes back before the server has noticed the silence: it still
    // holds the player's session.
    const int heartbeats = servers.RequestCount("Cmd_Heartbeat");
    Await([&] { return servers.RequestCount("Cmd_Heartbeat") > heartbeats; });
    servers.SetBattleServerReachable(false);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    servers.SetBattleServerReachable(true);
    BackHomeFromTheDialog();
    Await(ConnectionCut::InMatch, kLongestPhaseSeconds);
    EXPECT_TRUE(ConnectionCut::Match().QueryHeroByUserId(userId));
    EXPECT_TRUE(Logged(Log::Level::Error, "Already logged in")) << "the case was not met";
}

TEST_F(TroubledLink, ARejoinOutlastsASessionThatTheServerHeardLaterThanTheClientHeardIt) {
    GoHome();
    EnterMatch();
    // In the buying phase of a player who does nothing, only the heartbeat's replies come. The one that the server
    // hears last goes unanswered, so the server heard the client a heartbeat later than the client heard the server:
    // the client notices the silence that much earlier than the server does.
    Await([] { return ConnectionCut::Match().Status() == R::BattleStatus::Ready; }, kLongestPhaseSeconds);
    const int heartbeats = servers.RequestCount("Cmd_Heartbeat");
    Await([&] { return servers.RequestCount("Cmd_Heartbeat") > heartbeats; });
    servers.SpoilNext("Cmd_Heartbeat", Servers::Fault::Drop);
    Await([&] { return servers.RequestCount("Cmd_Heartbeat") > heartbeats + 1; });
    servers.SetBattleServerReachable(false);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    servers.SetBattleServerReachable(true);
    BackHomeFromTheDialog();
    bool toldAgain = false;
    Await(
        [&] {
            toldAgain = toldAgain || AtTheConnectionDialog();
            return toldAgain || ConnectionCut::InMatch();
        },
        kLongestPhaseSeconds);
    EXPECT_FALSE(toldAgain) << "the rejoin was given up";
    EXPECT_TRUE(ConnectionCut::Match().QueryHeroByUserId(userId));
    EXPECT_FALSE(Logged(Log::Level::Error, "come no nearer"));
    // The old session outlived a rejoin of the client's own bound for a step.
    const double refusedFor = TimesLogged(Log::Level::Error, "Already logged in") * SocketMgr::kLoggedInRetrySeconds;
    EXPECT_GT(refusedFor, std::chrono::duration<double>(SocketMgr::kHeartbeatPeriod).count()) << "the case was not met";
}

TEST_F(TroubledLink, ARejoinRefusedAgainAndAgainOnASlowLinkIsGivenUp) {
    GoHome();
    EnterMatch();
    // The old session is never ended, as when the player is still logged in elsewhere; the refusals come a few bytes at
    // a time.
    servers.Options().endSilentSessions = false;
    servers.SetBattleServerReachable(false);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    servers.SetBattleServerReachable(true);
    servers.Options().linkBytesPerSecond = kSlowLinkBytesPerSecond;
    BackHomeFromTheDialog();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    AwaitShown("UIConfirmView/Confirm", 2 * kLongestPhaseSeconds);
    EXPECT_TRUE(Logged(Log::Level::Error, "come no nearer"));
    EXPECT_TRUE(Logged(Log::Level::Error, "Already logged in")) << "the case was not met";
    BackHomeFromTheDialog();
    AwaitShown("UIHomeBattleView/RejoinOffer");
}

TEST_F(TroubledLink, AClosedWindowEndsTheClientInATeamMatchRejoinedAndAfterARejoinThatFailed) {
    GoHome();
    EnterTeamRoom();
    const std::string friendId = AddReadyTeamMate();
    FindMatch();
    ChooseAndLoad();
    servers.Cut(userId);
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    Await(ConnectionCut::InMatch, kLongestPhaseSeconds);
    ASSERT_TRUE(ConnectionCut::Match().QueryHeroByUserId(friendId));
    EXPECT_EQ(FramesUntilAClosedWindowEndsTheLoop(), 2) << "in the match rejoined";

    servers.SetBattleServerReachable(false);
    Restart();
    LogIn();
    DismissNotices();
    AwaitShown("UIConfirmView/Confirm", kNoticedWithinSeconds);
    BackHomeFromTheDialog();
    AwaitShown("UIHomeBattleView/RejoinOffer");
    EXPECT_EQ(FramesUntilAClosedWindowEndsTheLoop(), 2) << "after the rejoin failed";
}

}  // namespace
}  // namespace Yoln::Testing
