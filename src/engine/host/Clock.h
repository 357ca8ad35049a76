#pragma once

#include <cstdint>

namespace Yoln::Engine {

/// The time source handed to the engine. Game code reads it through `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never goes back.
    virtual double MonotonicSeconds() const = 0;
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// Local time minus UTC at the given moment.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

/// The device's own clock and time zone.
const Clock& SystemClock();

}  // namespace Yoln::Engine
