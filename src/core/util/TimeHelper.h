#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace Yoln {

/// A date and time of day as the device's clock shows it.
using DateTime = std::chrono::local_seconds;

/// The client's view of the server's clock, and texts for spans of time.
namespace TimeHelper {

inline constexpr Engine::Wait WFS_33{Engine::Wait::Kind::GameTime, 0.033};
inline constexpr Engine::Wait WFS_0_1{Engine::Wait::Kind::GameTime, 0.1};
inline constexpr Engine::Wait WFEF{Engine::Wait::Kind::EndOfFrame, 0};

/// Server time in Unix milliseconds, and in seconds.
std::int64_t Timestamp();
std::int64_t TimestampSeconds();
/// Sets the clock by the "time" of an account reply; one without a readable time changes nothing.
void TimestampSyncFromRemote(const nlohmann::ordered_json& reply);

/// Whole seconds until a server time, rounded up; negative once it has passed.
int TimeDiffSecondFromNowByMilliseconds(std::int64_t milliseconds);
int TimeDiffSecondFromNowBySeconds(std::int64_t seconds);
/// The device's next midnight, comparable with `TimestampSeconds`.
std::int64_t GetNextDayUnixTimeSeconds();

/// By the device's clock, not corrected to the server's.
DateTime LocalNow();
DateTime LocalTimeFromUnixTimeSeconds(std::int64_t seconds);
/// Reads "2026-03-02 12:00:00"; also with '/' or 'T' between the parts, and without the seconds or the time.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// `format` is as for `strftime`.
std::string FormatDateTime(DateTime time, const char* format);

/// "01:02:05", or "02:05" under an hour.
std::string FormatSeconds(std::int64_t seconds);
/// The two largest of days, hours, minutes and seconds.
std::string FormatTimeDiffBySeconds(std::int64_t seconds);
/// Up to three of them.
std::string FormatTimeDiffBySeconds3(std::int64_t seconds);

/// Developers' stopwatches: start one under a name, then have its time logged.
void SetTimerPanel(const std::string& panel);
void CheckTimer(const std::string& panel);
inline void SetTimerChecker() {}
inline void CheckTimerChecker() {}

}  // namespace TimeHelper

namespace DateTimeExt {

/// Corrects a reading of the device's clock to the server's.
DateTime SyncForServer(DateTime time);

}  // namespace DateTimeExt
}  // namespace Yoln
