#pragma once

#include <vector>

#include "net/account/Collection.h"
#include "net/account/HomeBattleVO.h"
#include "net/account/UserInfoVO.h"

namespace Yoln {

/// The parts of the account that a reply carries; the others are null or empty.
struct ApiResponseData {
    UserInfoVOPtr user;
    std::vector<HomeSkillVOPtr> skills;
    std::vector<HomeHeroVOPtr> heroes;
    HomeBattleVOPtr battle;
    HomeBattleRoomVOPtr room;
    std::vector<HomeBattleTeamVO> team;
};

}  // namespace Yoln
