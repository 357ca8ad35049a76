#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "servers/fight/Fighter.h"
#include "sfs/Value.h"

namespace Yoln::Servers {

constexpr int kFramesPerSecond = 30;
constexpr int kOvertimeSeconds = 20;   ///< from here on damage grows with every second
constexpr int kTimeLimitSeconds = 30;  ///< a fight is drawn here, or as soon as a revival under way has ended

/// One fight, from start to finish. The extra modes have no part in it: they act on the cards and the stakes.
struct Duel {
    std::optional<int> winner;                      ///< 0 for the first fighter, 1 for the second; nothing for a draw
    std::vector<std::vector<Sfs::Object>> actions;  ///< those of frame 1, frame 2, ...
    std::array<Levels, 2> marks;                    ///< each fighter's `marks` for its next fight

    /// The time that the replay takes, rounded up.
    int Seconds() const { return (static_cast<int>(actions.size()) + kFramesPerSecond - 1) / kFramesPerSecond; }
};

/// Fights it out, from the state that `HeroRecord` describes. The same arguments always give the same duel.
Duel Fight(const Tables& tables, const Fighter& first, const Fighter& second, std::uint64_t seed);

/// The room variable "frames" for the duels of one turn: a frame for every tick of the longest, empty ones included.
Sfs::Array Frames(std::span<const Duel> duels);

}  // namespace Yoln::Servers
