#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Yoln::Engine::Log {

/// An error is a failure that the code expects, such as a bad reply. A fault is a defect: tests fail on any.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines somewhere else; an empty sink restores the host's log.
void SetSink(Sink sink);
/// Switches everything but faults off or on, until the engine shuts down.
void SetEnabled(bool enabled);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Fault(std::string_view where, std::string_view what);

}  // namespace Yoln::Engine::Log

namespace Yoln::Engine {

/// Runs one piece of game code at a boundary of the frame loop: what it throws is logged as a fault and goes no
/// further.
template <class F>
void Guarded(std::string_view where, F&& work) {
    try {
        std::forward<F>(work)();
    } catch (const std::exception& failure) {
        Log::Fault(where, failure.what());
    }
}

}  // namespace Yoln::Engine
