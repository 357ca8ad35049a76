/*
 * Plays a complete match through the interface for several room sizes and modes. The stored
 * standing must gain exactly one result, and a second match must then start without cards.
 */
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
    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
};

TEST_P(WholeMatchJourney, IsPlayedByTapsAndFollowedByAnother) {
    // Four starting hit points keep the match short enough to play to its end.
    servers.Options().match = {.mode = GetParam().mode, .startingHp = 4};
    servers.Options().match.equipmentTurns = {2};
    SignUp();
    servers.UnlockRoomSize(userId, GetParam().roomSize);
    const Servers::Standing before = StoredAccount().standing;
    GoHome();
    PlayMatch();
    TapThroughToHome();
    const Servers::Standing after = StoredAccount().standing;
    // Either outcome is accepted, so only the sum counts: 3 won and 2 lost must become 6 in total.
    EXPECT_EQ(after.won + after.lost, before.won + before.lost + 1);
    EnterMatch();
    // BattleSimulator is a single shared instance, so cards of the finished match would show up
    // here if they were kept.
    EXPECT_TRUE(Match().MyUser()->CardVos.empty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, WholeMatchJourney,
                         ::testing::Values(MatchShape{4, 0}, MatchShape{6, 3}, MatchShape{8, 4}, MatchShape{8, 8}),
                         [](const auto& test) {
                             return fmt::format("Of{}InMode{}", test.param.roomSize, test.param.mode);
                         });

}  // namespace
}  // namespace Yoln::Testing
