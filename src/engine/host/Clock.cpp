/*
 * Reads monotonic time, Unix time and the local offset from UTC from the operating system, through
 * one shared instance that holds no state.
 */
#include "engine/host/Clock.h"

#include <chrono>
#include <ctime>

namespace Yoln::Engine {
namespace {

class DeviceClock final : public Clock {
    double MonotonicSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::int64_t UnixMilliseconds() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

    int UtcOffsetSeconds(std::int64_t unixSeconds) const override {
        const std::time_t moment = unixSeconds;
        std::tm local{};
        // The offset is the one in force at that moment, daylight saving included: two hours ahead
        // of UTC gives 7200. A failed conversion gives 0.
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

}  // namespace

const Clock& SystemClock() {
    static const DeviceClock clock;
    return clock;
}

}  // namespace Yoln::Engine
