#pragma once

#include <functional>
#include <map>

#include "servers/common/Time.h"

namespace Yoln::Servers {

/// Things to do later.
class Timers {
public:
    void At(Time time, std::function<void()> action) { _due.emplace(time, std::move(action)); }
    void Clear() { _due.clear(); }

    /// Runs what is due, in order. An action may add or clear timers.
    void Run(Time now) {
        while (!_due.empty() && _due.begin()->first <= now) _due.extract(_due.begin()).mapped()();
    }

private:
    std::multimap<Time, std::function<void()>> _due;
};

}  // namespace Yoln::Servers
