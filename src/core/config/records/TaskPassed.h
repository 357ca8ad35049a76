#pragma once

#include <optional>
#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

struct HomeBoxInfoVO;

/// One level of the season pass; `id` is the level.
struct TaskPassed final : ConfigRecord {
    std::string FreeReward;  ///< a box text
    std::string PayReward;   ///< a box text

    static ProtoSchema<TaskPassed> Schema();

    /// Nothing when the level has no such reward.
    std::optional<HomeBoxInfoVO> RewardsFree() const;
    std::optional<HomeBoxInfoVO> RewardsPay() const;
};

struct TaskPassedConst final : IConfigXMLConst<TaskPassed> {
    TaskPassedConst() : IConfigXMLConst("TaskPassedConst", {"seasonPass.xml"}) {}
};

}  // namespace Yoln
