#include "battle/BattleSimulator.h"
#include "engine/scene/Scenes.h"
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
                                                 Servers::Fault::Refuse}),
                         [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace Yoln::Testing
