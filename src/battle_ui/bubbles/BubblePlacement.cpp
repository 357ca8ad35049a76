#include "battle_ui/bubbles/BubblePlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Random.h"

namespace Yoln {

namespace {

using BubblePlacement::Flight;
using BubblePlacement::kDriftSeconds;
using BubblePlacement::kFadeInSeconds;
using BubblePlacement::kFadeOutSeconds;
using BubblePlacement::kLeastFall;
using BubblePlacement::kMostAside;
using BubblePlacement::kMostFall;

/// A label is in sight while it is at least this much shown: it comes into sight soon after it sets out, still near
/// the hit, and stays until it has mostly faded.
constexpr float kInSight = 0.25f;
/// A label with no room is held back by whole steps, a sixth of its time in sight each, short enough to follow its hit
/// closely. It is held back by that whole time at most, by when any label that was in sight when it set out has faded;
/// in a storm that still finds no room, it sets out at once where it covers least.
constexpr int kHoldSteps = 6;

/// Seconds for which a label is in sight: labels that set out at least this far apart are never in sight together.
float InSightFor() {
    // An OutQuad fade shows 1 - (1 - t)² at time fraction t.
    const float shown = kFadeInSeconds * (1 - std::sqrt(1 - kInSight));
    const float faded = kDriftSeconds + kFadeOutSeconds * (1 - std::sqrt(kInSight));
    return faded - shown;
}

/// Whether the two labels are in sight at the same time.
bool InSightTogether(const Flight& a, const Flight& b) {
    // Launches held back by whole steps land exactly that time apart: closer than this is the same moment.
    constexpr double kSameMoment = 0.001;
    return std::abs(a.launch - b.launch) + kSameMoment < InSightFor();
}

/// Each try places the labels one after the other, the first anywhere: a later one may find no room beside it.
constexpr int kTries = 8;
/// Moves tried for a label that has no clear one.
constexpr int kCrowdedSamples = 24;

float Overlap(float aMin, float aMax, float bMin, float bMax) {
    return std::max(std::min(aMax, bMax) - std::max(aMin, bMin), 0.0f);
}

float CoveredArea(const Rect& a, const Rect& b) {
    return Overlap(a.min.x, a.max.x, b.min.x, b.max.x) * Overlap(a.min.y, a.max.y, b.min.y, b.max.y);
}

struct Drift {
    Vec2 by{0};
    float covered = 0;
};

/// One distance along the label's line: where it would rest without a move aside, and the moves aside that the others
/// block.
struct Row {
    float fall;
    Rect resting;
    /// Moves aside strictly between these cover something.
    std::vector<std::pair<float, float>> blocked;
};

Row RowAt(const BubblePlacement::Flight& flight, int fall, std::span<const Rect> others) {
    const float by = flight.rise * static_cast<float>(fall);
    Row row{by, {flight.extent.min + flight.origin + Vec2(0, by), flight.extent.max + flight.origin + Vec2(0, by)}, {}};
    for (const Rect& other : others) {
        if (Overlap(row.resting.min.y, row.resting.max.y, other.min.y, other.max.y) == 0) continue;
        row.blocked.emplace_back(other.min.x - row.resting.max.x, other.max.x - row.resting.min.x);
    }
    std::ranges::sort(row.blocked);
    return row;
}

/// Calls `clear(first, last)` for each run of allowed moves aside that the row leaves clear.
template <class Clear>
void ClearRuns(const Row& row, Clear&& clear) {
    int next = -kMostAside;
    for (const auto& [low, high] : row.blocked) {
        if (next >= kMostAside) return;
        // Touching is clear: a move of exactly `low` or `high` only meets the other.
        const int lastBefore = static_cast<int>(std::floor(low));
        if (lastBefore >= next) clear(next, std::min(lastBefore, kMostAside - 1));
        next = std::max(next, static_cast<int>(std::ceil(high)));
    }
    if (next < kMostAside) clear(next, kMostAside - 1);
}

std::vector<Row> Rows(const BubblePlacement::Flight& flight, std::span<const Rect> taken) {
    std::vector<Row> rows;
    for (int fall = kLeastFall; fall < kMostFall; ++fall) rows.push_back(RowAt(flight, fall, taken));
    return rows;
}

int ClearCount(const std::vector<Row>& rows) {
    int count = 0;
    for (const Row& row : rows) ClearRuns(row, [&](int first, int last) { count += last - first + 1; });
    return count;
}

/// A random move among those that cover nothing of what the rows were made against.
std::optional<Vec2> ClearMove(const std::vector<Row>& rows) {
    const int clearCount = ClearCount(rows);
    if (clearCount == 0) return std::nullopt;
    // By chance among the clear moves, as when nothing else is there.
    int pick = Random::Range(0, clearCount);
    for (const Row& row : rows) {
        std::optional<Vec2> chosen;
        ClearRuns(row, [&](int first, int last) {
            if (!chosen && pick <= last - first) chosen = Vec2(first + pick, row.fall);
            if (!chosen) pick -= last - first + 1;
        });
        if (chosen) return chosen;
    }
    return std::nullopt;
}

/// A crowd: the least covering of a few moves by chance, which costs little however many are in flight.
Drift LeastCovering(const std::vector<Row>& rows, std::span<const Rect> taken) {
    Drift least{.covered = -1};
    for (int sample = 0; sample < kCrowdedSamples; ++sample) {
        const Row& row = rows[Random::Range(0, static_cast<int>(rows.size()))];
        const Vec2 by(Random::Range(-kMostAside, kMostAside), row.fall);
        const Rect moved{row.resting.min + Vec2(by.x, 0), row.resting.max + Vec2(by.x, 0)};
        float covered = 0;
        for (const Rect& other : taken) covered += CoveredArea(moved, other);
        if (least.covered < 0 || covered < least.covered) least = {by, covered};
    }
    return least;
}

/// The resting places of those of `placed` that are in sight while `flight` is.
std::vector<Rect> InSightBeside(const BubblePlacement::Flight& flight,
                                std::span<const BubblePlacement::Flight> placed) {
    std::vector<Rect> inSight;
    for (const BubblePlacement::Flight& other : placed) {
        if (InSightTogether(flight, other)) inSight.push_back(other.Resting());
    }
    return inSight;
}

/// Sets the flight's launch and drift: the first step at which it has a clear move, else at once where it covers least.
float Choose(BubblePlacement::Flight& flight, std::span<const BubblePlacement::Flight> placed, double now) {
    const double holdStep = InSightFor() / kHoldSteps;
    for (int step = 0; step <= kHoldSteps; ++step) {
        flight.launch = now + step * holdStep;
        if (const std::optional<Vec2> move = ClearMove(Rows(flight, InSightBeside(flight, placed)))) {
            flight.drift = *move;
            return 0;
        }
    }
    flight.launch = now;
    const std::vector<Rect> inSight = InSightBeside(flight, placed);
    const Drift least = LeastCovering(Rows(flight, inSight), inSight);
    flight.drift = least.by;
    return least.covered;
}

}  // namespace

std::vector<BubblePlacement::Flight> BubblePlacement::Spread(std::span<const Flight> together,
                                                             std::span<const Flight> taken, double now) {
    std::vector<Flight> best;
    // What a try covers, then how long it holds its labels back, less being better.
    std::pair<float, double> bestCost{-1, 0};
    // Trying again rearranges the labels among themselves: worth it only when each has room among the others.
    const bool roomForEach = std::ranges::all_of(together, [&](Flight flight) {
        flight.launch = now;
        return ClearCount(Rows(flight, InSightBeside(flight, taken))) > 0;
    });
    const int tries = together.size() > 1 && roomForEach ? kTries : 1;
    for (int attempt = 0; attempt < tries && bestCost != std::pair<float, double>{0, 0}; ++attempt) {
        std::vector<Flight> placed(taken.begin(), taken.end());
        std::vector<Flight> ways;
        std::pair<float, double> cost{0, 0};
        for (Flight flight : together) {
            cost.first += Choose(flight, placed, now);
            cost.second += flight.launch - now;
            placed.push_back(flight);
            ways.push_back(flight);
        }
        if (bestCost.first < 0 || cost < bestCost) {
            best = std::move(ways);
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace Yoln
