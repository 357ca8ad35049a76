#pragma once

#include <cstdint>
#include <string>

namespace Yoln {

/// The day on which a privilege ends, in UTC: "2026年3月2日".
std::string FormatVipDate(std::int64_t unixSeconds);

}  // namespace Yoln
