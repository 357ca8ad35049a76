#pragma once

#include <vector>

#include "net/records/UserVo.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

/// A copy of the player for an end screen, with the match streaks and VIP extras.
UserVoPtr CopyWithRewards(const UserVo& player);

/// The ranking at the moment that the player is out or the match ends. It holds copies, which the end screens may
/// change and the match does not.
struct UIBattleResultContext final : BaseContext {
    /// Every player gets a place. While the match goes on, the places and crowns of those still in it are estimated.
    UIBattleResultContext(const UserVo& myUser, const std::vector<UserVoPtr>& userVos);

    static bool IsBountyRoom();
    /// 0 when the local player is not among `UserVos`.
    int MyBountyGold() const;

    UserVoPtr myUserVo;
    /// Without the mirror players.
    std::vector<UserVoPtr> UserVos;
    bool IsBattleFinished = true;
};

}  // namespace Yoln
