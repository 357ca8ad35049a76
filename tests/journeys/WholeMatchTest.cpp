#include "battle/BattleSimulator.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

struct MatchShape {
    int roomSize;
    int mode;
};

class WholeMatchJourney : public Journey, public ::testing::WithParamInterface<MatchShape> {
protected:
    static constexpr double kLongestPhaseSeconds = 90;

    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
    static bool IsRanked() { return IsShown("UIBattleResultView/Continue"); }

    void PlayTurn() {
        if (IsShown("UIEquipmentView/Item")) {
            Tap("UIEquipmentView/Item");
            AwaitShown("ReadyPlace/Ready", kLongestPhaseSeconds);
        }
        Tap("UIStoreView/Refresh");
        Tap("UIStoreView/Card1");
        Await([] { return !Match().MyUser()->CardVos.empty(); });
        Tap("ReadyPlace/Ready");
        Await([] { return Match().Status() == R::BattleStatus::Battle; }, kLongestPhaseSeconds);
        Await([] { return IsRanked() || IsShown("UIEquipmentView/Item") || IsShown("ReadyPlace/Ready"); },
              kLongestPhaseSeconds);
        Wait(1);
    }

    /// Whichever end screens the result calls for.
    void TapThroughToHome() {
        constexpr std::array kWaysOn{"UIOpenBoxView/Confirm",       "UIOpenBoxView/Strike",
                                     "UIHomeLostWinView/GiveUp",    "UIBattleFinishedView/OpenBox",
                                     "UIBattleFinishedView/Quit",   "UIDuanweiView/Next",
                                     "UIBattleResultView/Continue", "UIBulletinView/Page"};
        for (int taps = 0; taps < 30; ++taps) {
            Wait(3);
            const auto way = std::ranges::find_if(kWaysOn, [](const char* path) { return IsShown(path); });
            if (way != kWaysOn.end()) {
                Tap(*way);
            } else if (IsShown("UIHomeBattleView/Battle")) {
                return;
            }
        }
        FAIL() << "The end screens did not lead home";
    }
};

TEST_P(WholeMatchJourney, IsPlayedByTapsAndFollowedByAnother) {
    servers.Options().match = {.mode = GetParam().mode, .startingHp = 4};
    servers.Options().match.equipmentTurns = {2};
    SignUp();
    servers.UnlockRoomSize(userId, GetParam().roomSize);
    const Servers::Standing before = StoredAccount().standing;
    GoHome();
    EnterMatch();
    Wait(8);
    for (int turn = 0; turn < 20 && !IsRanked(); ++turn) PlayTurn();
    ASSERT_TRUE(IsRanked());

    TapThroughToHome();
    const Servers::Standing after = StoredAccount().standing;
    EXPECT_EQ(after.won + after.lost, before.won + before.lost + 1);
    EnterMatch();
    EXPECT_TRUE(Match().MyUser()->CardVos.empty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, WholeMatchJourney,
                         ::testing::Values(MatchShape{4, 0}, MatchShape{6, 3}, MatchShape{8, 4}, MatchShape{8, 8}),
                         [](const auto& test) {
                             return fmt::format("Of{}InMode{}", test.param.roomSize, test.param.mode);
                         });

}  // namespace
}  // namespace Yoln::Testing
