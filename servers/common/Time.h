#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Yoln::Servers {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;
using Clock = std::function<Time()>;

/// Unix time in whole seconds, as accounts keep it.
using UnixSeconds = std::int64_t;

inline constexpr UnixSeconds kSecondsPerDay = 24 * 60 * 60;
inline constexpr UnixSeconds kSecondsPerWeek = 7 * kSecondsPerDay;

}  // namespace Yoln::Servers
