#pragma once

#include "battle/BattleSimulator.h"
#include "servers/battle/BattleRoom.h"
#include "servers/battle/BattleServer.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {

/// A journey into a match of the mode in which no rule of its own changes a turn, so that what a test sees follows
/// from the store, the fights and what the test rigs on the server.
class MatchJourney : public Journey {
protected:
    static constexpr double kLongestPhaseSeconds = 60;
    static constexpr int kUneventfulMode = 6;

    MatchJourney() { Rules().mode = kUneventfulMode; }

    Servers::MatchOverrides& Rules() { return servers.Options().match; }
    Servers::BattleRoom& Room() { return *servers.Running().Battle().RoomOf(userId); }
    Servers::Player& OnServer() { return Room().PlayerOf(userId); }
    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
    static UserVo& Me() { return *Match().MyUser(); }
};

}  // namespace Yoln::Testing
