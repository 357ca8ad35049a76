/*
 * Maps a season pass level and parses its two box texts on request; an empty text gives nullopt,
 * so callers test the result before using it.
 */
#include "core/config/records/TaskPassed.h"

#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

ProtoSchema<TaskPassed> TaskPassed::Schema() {
    return {"TaskPassed", {{1, &TaskPassed::id}, {2, &TaskPassed::FreeReward}, {3, &TaskPassed::PayReward}}};
}

std::optional<HomeBoxInfoVO> TaskPassed::RewardsFree() const {
    if (FreeReward.empty()) return std::nullopt;
    return HomeBoxInfoVO(FreeReward);
}

std::optional<HomeBoxInfoVO> TaskPassed::RewardsPay() const {
    if (PayReward.empty()) return std::nullopt;
    return HomeBoxInfoVO(PayReward);
}

}  // namespace Yoln
