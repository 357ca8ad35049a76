/*
 * Passes log lines to a replaceable sink, or to SDL's log when none is set.
 */
#include <SDL_log.h>

#include <array>

#include "engine/Log.h"

namespace Yoln::Engine::Log {
namespace {

Sink redirect;
bool switchedOn = true;

}  // namespace

void SetSink(Sink sink) {
    redirect = std::move(sink);
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

void Write(Level level, std::string_view line) {
    // Faults get through even when logging is switched off.
    if (!switchedOn && level != Level::Fault) return;
    if (redirect) return redirect(level, line);
    // Indexed by the value of `Level`, so the order must match its enumerators.
    constexpr std::array kPriorities{SDL_LOG_PRIORITY_INFO, SDL_LOG_PRIORITY_WARN, SDL_LOG_PRIORITY_ERROR,
                                     SDL_LOG_PRIORITY_CRITICAL};
    // A `string_view` need not end in a null, hence the explicit length.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, kPriorities[static_cast<std::size_t>(level)], "%.*s",
                   static_cast<int>(line.size()), line.data());
}

void Fault(std::string_view where, std::string_view what) {
    Write(Level::Fault, fmt::format("{}: {}", where, what));
}

}  // namespace Yoln::Engine::Log
