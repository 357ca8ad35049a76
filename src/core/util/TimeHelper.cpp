/*
 * Keeps the server's clock as an offset in whole seconds from the device's, which
 * `TimestampSyncFromRemote` sets from a reply. Server timestamps, countdowns and the next midnight
 * all go through that offset, while local dates are read from the device's clock alone. The
 * formatting functions work on plain counts of seconds, and the stopwatches run on `Time::Real`,
 * so a sync affects neither.
 */
#include "core/util/TimeHelper.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/util/Strings.h"

namespace Yoln {
namespace {

using namespace std::chrono;

constexpr std::int64_t kLatestServerTime = 253'402'300'799;  // the end of the year 9999

/// Server time minus the device's, in seconds.
RunLocal<std::int64_t> timestampOffset;
/// When each stopwatch started.
RunLocal<std::map<std::string, double>> SWs;

std::int64_t DeviceSeconds() {
    return Time::UnixMilliseconds() / 1000;
}

// Clamps before the cast, because casting a double that does not fit an int is undefined.
int ClampToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Splits a count of seconds into parts: 93784 is 1 day, 2 hours, 3 minutes and 4 seconds.
struct Span {
    explicit Span(std::int64_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    std::int64_t days, hours, minutes, seconds;
};

}  // namespace

std::int64_t TimeHelper::Timestamp() {
    return Time::UnixMilliseconds() + *timestampOffset * 1000;
}

std::int64_t TimeHelper::TimestampSeconds() {
    return DeviceSeconds() + *timestampOffset;
}

void TimeHelper::TimestampSyncFromRemote(const nlohmann::ordered_json& reply) {
    const auto time = reply.find("time");
    if (time == reply.end() || time->is_structured()) return;
    // A number is turned into its text, so 1700000000 and "1700000000" are read alike. A fraction,
    // a boolean or null fails to parse and leaves the offset alone.
    const auto serverSeconds = ParseLong(time->is_string() ? time->get<std::string>() : time->dump());
    // The bounds also keep the subtraction here and the multiplication in `Timestamp` from
    // overflowing.
    if (!serverSeconds || *serverSeconds < 0 || *serverSeconds > kLatestServerTime) return;
    *timestampOffset = *serverSeconds - DeviceSeconds();
}

int TimeHelper::TimeDiffSecondFromNowByMilliseconds(std::int64_t milliseconds) {
    // The subtraction is done in doubles, as it could overflow in integers for extreme input. One
    // millisecond ahead gives 1, and 1500 milliseconds ago gives -1.
    return ClampToInt(std::ceil((static_cast<double>(milliseconds) - static_cast<double>(Timestamp())) / 1000));
}

int TimeHelper::TimeDiffSecondFromNowBySeconds(std::int64_t seconds) {
    return ClampToInt(static_cast<double>(seconds) - static_cast<double>(TimestampSeconds()));
}

std::int64_t TimeHelper::GetNextDayUnixTimeSeconds() {
    const DateTime midnight = floor<days>(LocalNow()) + days(1);
    // Local seconds counted as if they were UTC; subtracting the zone's offset makes them Unix
    // time.
    const std::int64_t local = midnight.time_since_epoch().count();
    // The zone's offset at midnight differs from today's on the night when the clocks change.
    const std::int64_t roughly = local - Time::UtcOffsetSeconds(DeviceSeconds());
    // The second lookup uses the offset near midnight itself. The server offset then moves the
    // result from the device's clock to the server's.
    return local - Time::UtcOffsetSeconds(roughly) + *timestampOffset;
}

DateTime TimeHelper::LocalNow() {
    return LocalTimeFromUnixTimeSeconds(DeviceSeconds());
}

DateTime TimeHelper::LocalTimeFromUnixTimeSeconds(std::int64_t unixSeconds) {
    // The offset is looked up for the given moment, not for now, as it can change over the year.
    return DateTime(seconds(unixSeconds + Time::UtcOffsetSeconds(unixSeconds)));
}

std::optional<DateTime> TimeHelper::ParseDateTime(std::string_view text) {
    const std::string plain = ReplaceAll(ReplaceAll(text, "/", "-"), "T", " ");
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        // Zeroed, so that the parts a shorter format does not read count as 0.
        std::tm parts{};
        const char* rest = strptime(plain.c_str(), format, &parts);
        // The format must use up the whole text: "2026-03-02 12:00" fails the first one and fits
        // the second.
        if (!rest || *rest) continue;
        // `tm` counts years from 1900 and months from 0.
        const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
        // `strptime` accepts day 30 in any month, so "2026-02-30" is refused only here.
        if (!date.ok()) break;
        return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
    }
    return std::nullopt;
}

std::string TimeHelper::FormatDateTime(DateTime time, const char* format) {
    const std::time_t count = time.time_since_epoch().count();
    std::tm parts{};
    char text[128];
    // `gmtime_r` adds no zone, which is right because the time is already local. A result that
    // does not fit the buffer gives empty text.
    return {text, gmtime_r(&count, &parts) ? std::strftime(text, sizeof text, format, &parts) : 0};
}

std::string TimeHelper::FormatSeconds(std::int64_t seconds) {
    const Span span(seconds);
    // Not wrapped into days, unlike `span.hours`: 90000 seconds give "25:00:00".
    const std::int64_t wholeHours = seconds / 3600;
    if (wholeHours != 0) return fmt::format("{:02}:{:02}:{:02}", wholeHours, span.minutes, span.seconds);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string TimeHelper::FormatTimeDiffBySeconds(std::int64_t seconds) {
    const Span span(seconds);
    if (span.days > 0) return fmt::format("{0}天{1}时", span.days, span.hours);
    if (span.hours > 0) return fmt::format("{0}时{1}分", span.hours, span.minutes);
    // The minutes are written even when they are 0, so 59 gives "0分59秒", where
    // `FormatTimeDiffBySeconds3` gives "59秒".
    return fmt::format("{0}分{1}秒", span.minutes, span.seconds);
}

std::string TimeHelper::FormatTimeDiffBySeconds3(std::int64_t seconds) {
    const Span span(seconds);
    if (span.days > 0) return fmt::format("{0}天{1}时{2}分", span.days, span.hours, span.minutes);
    if (span.hours > 0) return fmt::format("{0}时{1}分{2}秒", span.hours, span.minutes, span.seconds);
    if (span.minutes > 0) return fmt::format("{0}分{1}秒", span.minutes, span.seconds);
    return fmt::format("{0}秒", span.seconds);
}

void TimeHelper::SetTimerPanel(const std::string& panel) {
    (*SWs)[panel] = Time::Real();
}

void TimeHelper::CheckTimer(const std::string& panel) {
    // Takes the stopwatch out, so a second check under the same name logs the error until it is
    // set again.
    const auto watch = SWs->extract(panel);
    if (!watch) return Log::Error("You have not set a panel!!!");
    Log::Info("Check {} total: {} ms", panel, std::lround((Time::Real() - watch.mapped()) * 1000));
}

DateTime DateTimeExt::SyncForServer(DateTime time) {
    return time + seconds(*timestampOffset);
}

}  // namespace Yoln
