#include "battle_ui/bubbles/BubblePlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Random.h"

namespace Yoln {

namespace {

using BubblePlacement::kLeastFall;
using BubblePlacement::kMostAside;
using BubblePlacement::kMostFall;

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

/// A random move among those that cover nothing of `taken`; else one that covers little.
Drift ClearDrift(const BubblePlacement::Flight& flight, std::span<const Rect> taken) {
    const std::vector<Row> rows = Rows(flight, taken);
    if (const int clearCount = ClearCount(rows); clearCount > 0) {
        // By chance among the clear moves, as when nothing else is there.
        int pick = Random::Range(0, clearCount);
        for (const Row& row : rows) {
            std::optional<Vec2> chosen;
            ClearRuns(row, [&](int first, int last) {
                if (!chosen && pick <= last - first) chosen = Vec2(first + pick, row.fall);
                if (!chosen) pick -= last - first + 1;
            });
            if (chosen) return {*chosen, 0};
        }
    }
    // A crowd: the least covering of a few moves by chance, which costs little however many are in flight.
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

}  // namespace

std::vector<Vec2> BubblePlacement::Spread(std::span<const Flight> together, std::span<const Rect> taken) {
    std::vector<Vec2> best;
    float bestCovered = -1;
    // Trying again rearranges the labels among themselves: worth it only when each has room among the others.
    const bool roomForEach =
        std::ranges::all_of(together, [&](const Flight& flight) { return ClearCount(Rows(flight, taken)) > 0; });
    const int tries = together.size() > 1 && roomForEach ? kTries : 1;
    for (int attempt = 0; attempt < tries && bestCovered != 0; ++attempt) {
        std::vector<Rect> placed(taken.begin(), taken.end());
        std::vector<Vec2> drifts;
        float covered = 0;
        for (Flight flight : together) {
            const Drift drift = ClearDrift(flight, placed);
            flight.drift = drift.by;
            placed.push_back(flight.Resting());
            drifts.push_back(drift.by);
            covered += drift.covered;
        }
        if (bestCovered < 0 || covered < bestCovered) {
            best = std::move(drifts);
            bestCovered = covered;
        }
    }
    return best;
}

}  // namespace Yoln
