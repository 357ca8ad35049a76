#pragma once

#include <functional>
#include <utility>

namespace Yoln {

/// Calls a callback unless it is empty. It is taken by value, so it may replace the member that it came from.
template <class... Parameters, class... Args>
void Notify(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Yoln
