#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/util/TimeHelper.h"

namespace Yoln {

/// One notice from the operators.
struct BulletinVo {
    /// Nothing when a member is missing or unreadable.
    static std::optional<BulletinVo> ParseFromJson(const nlohmann::ordered_json& element);

    /// Whether it applies to that build at `now`, a reading of the device's local clock.
    bool IsCurrent(int buildCode, DateTime now) const;

    std::string StartTime;
    std::string EndTime;
    int Code = 0;  ///< the last build that shows it
    bool CanBeClosed = true;
    std::string Title;
    std::string Image;
    std::string Content;
};

}  // namespace Yoln
