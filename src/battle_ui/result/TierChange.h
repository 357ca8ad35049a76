#pragma once

#include <optional>
#include <string>

namespace Yoln {

struct DuanWei;
struct UserVo;

/// The crowns that a match gives a player for being in a team, on top of those of the place.
inline constexpr int kTeamCrowns = 20;

/// The way that one match takes a player through the rank tiers. All numbers are crowns.
struct TierChange {
    /// Nothing when there are no tiers.
    static std::optional<TierChange> Of(const UserVo& player);

    bool IsRise() const;
    bool IsFall() const;
    bool IconChanged() const;
    bool LevelChanged() const;
    /// The headline of the rank-tier screen.
    std::string Title() const;

    int start = 0;
    int end = 0;
    const DuanWei* before = nullptr;
    const DuanWei* after = nullptr;
    int base = 0;   ///< where `after` begins
    int width = 0;  ///< of `after`
    int top = 0;    ///< where the top tier begins
};

}  // namespace Yoln
