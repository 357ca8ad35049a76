#pragma once

#include <array>
#include <string>
#include <vector>

namespace Yoln {

struct Action;
struct HeroVo;

/// One line of the combat log.
struct HistoryItem {
    /// `target` may be null.
    HistoryItem(const Action& action, const HeroVo& from, const HeroVo* target);

    /// The action in words, as rich text; empty for one that the log does not tell.
    static std::string ParseHistory(const Action& action, const HeroVo& from, const HeroVo* target);

    std::string FromHeroId;
    std::string TargetHeroId;
    /// The text, after the minute and second at which it was replayed.
    std::string Display;
    /// There is no text: the report skips the line.
    bool Empty = true;
};

/// The log of one duel.
struct HistoryMatches {
    /// The hero that acted first, and its opponent.
    std::array<std::string, 2> HeroIds;
    std::vector<HistoryItem> HistoryItems;
};

}  // namespace Yoln
