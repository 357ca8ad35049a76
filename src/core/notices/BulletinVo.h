#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Yoln {

/// One notice from the operators.
struct BulletinVo {
    /// Nothing when a member is missing or unreadable.
    static std::optional<BulletinVo> ParseFromJson(const nlohmann::ordered_json& element);

    /// Whether it applies to that build at this moment of the device's clock.
    bool IsCurrent(int buildCode) const;

    std::string StartTime;
    std::string EndTime;
    int Code = 0;  ///< the last build that shows it
    bool CanBeClosed = true;
    std::string Title;
    std::string Image;
    std::string Content;
};

}  // namespace Yoln
