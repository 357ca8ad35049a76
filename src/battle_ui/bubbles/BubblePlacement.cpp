#include "battle_ui/bubbles/BubblePlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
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

/// Once it is this much shown, a label has come out of its hit and reads.
constexpr float kReads = 0.9f;

/// Seconds after its launch at which a label shows this much while fading in.
float Showing(float shown) {
    // An OutQuad fade shows 1 - (1 - t)² at time fraction t.
    return kFadeInSeconds * (1 - std::sqrt(1 - shown));
}

/// Seconds after its launch at which a label comes into sight, and at which it leaves it.
float ComesIntoSight() {
    return Showing(kInSight);
}
float LeavesSight() {
    return kDriftSeconds + kFadeOutSeconds * (1 - std::sqrt(kInSight));
}

/// Seconds for which a label is in sight: labels that set out at least this far apart are never in sight together.
float InSightFor() {
    return LeavesSight() - ComesIntoSight();
}

/// Launches held back by whole steps land exactly that time apart: closer than this is the same moment.
constexpr double kSameMoment = 0.001;

/// Whether the two labels are in sight at the same time.
bool InSightTogether(const Flight& a, const Flight& b) {
    return std::abs(a.launch - b.launch) + kSameMoment < InSightFor();
}

/// Labels that set out from one spot at one moment part as they rise: only their resting places need be clear.
bool Parting(const Flight& a, const Flight& b) {
    constexpr float kSameSpot = 1;
    return std::abs(a.launch - b.launch) < kSameMoment && glm::distance(a.origin, b.origin) < kSameSpot;
}

/// The fraction of its drift that a label has made this long after its launch.
float Progress(double since) {
    return Engine::Eased(Engine::Ease::OutQuart, static_cast<float>(since / kDriftSeconds));
}

/// When a label has made this fraction of its drift, which OutQuart makes as 1 - (1 - t)⁴.
double SinceAt(float progress) {
    return kDriftSeconds * (1 - std::pow(1 - progress, 0.25f));
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// Numbers side by side that touch read as one, "+8" against "+4" as "+8+4": they keep this far apart, a space in the
/// smallest of their fonts. Above one another the height of their lines parts them.
constexpr float kGap = 6;

/// The room that a label's text takes from the others.
Rect Apart(const Rect& rect) {
    return {rect.min - Vec2(kGap, 0), rect.max + Vec2(kGap, 0)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Intersect(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where a label's text and icon are at that time.
Rect CoveredAt(const Flight& flight, double time) {
    return Moved(flight.extent, flight.origin + flight.drift * Progress(time - flight.launch));
}

/// What another label covers while the label being placed makes `from` to `to` of its drift: a label moves along a
/// straight line, so that within such a stretch each covers at most the box around its two ends.
struct Obstacle {
    Rect covers;
    float from = 1;
    float to = 1;
};

/// Stretches are cut where either label has made another tenth of its drift, which bounds how far a box reaches beyond
/// the text it holds.
constexpr int kStretches = 10;

/// The obstacles that `other` makes for `flight`, which must keep clear of it from when both read until either has
/// faded: a label coming out of its hit is too faint and fast to be read over another.
void AddObstacles(const Flight& flight, const Flight& other, std::vector<Obstacle>& obstacles) {
    if (!InSightTogether(flight, other)) return;
    if (Parting(flight, other)) {
        obstacles.push_back({Apart(other.Resting())});
        return;
    }
    // Whatever drift is chosen, the label stays within these bounds: only a label whose way meets them is in the way.
    const float most = flight.rise * static_cast<float>(kMostFall);
    const Rect start = Moved(flight.extent, flight.origin);
    const Rect reach{start.min + Vec2(-kMostAside, std::min(most, 0.0f)),
                     start.max + Vec2(kMostAside, std::max(most, 0.0f))};
    if (!Intersect(reach, Apart(Union(Moved(other.extent, other.origin), other.Resting())))) return;

    const double begin = std::max(flight.launch, other.launch) + Showing(kReads);
    const double end = std::min(flight.launch, other.launch) + LeavesSight();
    // From then on both are at rest.
    const double still = std::max(flight.launch, other.launch) + kDriftSeconds;
    std::vector<double> cuts{begin, end};
    if (still > begin && still < end) cuts.push_back(still);
    for (const Flight* each : {&flight, &other}) {
        for (int stretch = 1; stretch < kStretches; ++stretch) {
            const double at = each->launch + SinceAt(static_cast<float>(stretch) / kStretches);
            if (at > begin && at < std::min(end, still)) cuts.push_back(at);
        }
    }
    std::ranges::sort(cuts);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i];
        const double to = cuts[i + 1];
        if (to <= from) continue;
        obstacles.push_back({Apart(Union(CoveredAt(other, from), CoveredAt(other, to))), Progress(from - flight.launch),
                             Progress(to - flight.launch)});
    }
}

/// The obstacles that those of `placed` make for `flight`.
std::vector<Obstacle> ObstaclesBeside(const Flight& flight, std::span<const Flight> placed) {
    std::vector<Obstacle> obstacles;
    for (const Flight& other : placed) AddObstacles(flight, other, obstacles);
    return obstacles;
}

/// Each try places the labels one after the other, the first anywhere: a later one may find no room beside it.
constexpr int kTries = 8;
/// More labels than this on one spot cannot all rest clear at once within the ranges, however they are arranged: they
/// are held back in turn, which one try finds as well as many.
constexpr std::size_t kMostRearranged = 8;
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

/// Adds the moves aside strictly between `low` and `high`, unless there are none.
void Block(Row& row, float low, float high) {
    if (low < high) row.blocked.emplace_back(low, high);
}

Row RowAt(const BubblePlacement::Flight& flight, int fall, std::span<const Obstacle> obstacles) {
    const float by = flight.rise * static_cast<float>(fall);
    const Rect start = Moved(flight.extent, flight.origin);
    Row row{by, Moved(start, Vec2(0, by)), {}};
    for (const Obstacle& obstacle : obstacles) {
        const Rect& other = obstacle.covers;
        const float low = start.min.y + std::min(obstacle.from * by, obstacle.to * by);
        const float high = start.max.y + std::max(obstacle.from * by, obstacle.to * by);
        if (Overlap(low, high, other.min.y, other.max.y) == 0) continue;
        // The moves that meet the other at the stretch's far end, and at its near end. Moved right, the label covers
        // from its near end's left to its far end's right, and moved left the other way round; a move of 0 belongs to
        // either side, which the bounds of ±1 keep without letting in another whole move.
        const float left = other.min.x - start.max.x;
        const float right = other.max.x - start.min.x;
        Block(row, std::max(left / obstacle.to, -1.0f), right / obstacle.from);
        Block(row, left / obstacle.from, std::min(right / obstacle.to, 1.0f));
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

std::vector<Row> Rows(const BubblePlacement::Flight& flight, std::span<const Obstacle> obstacles) {
    std::vector<Row> rows;
    for (int fall = kLeastFall; fall < kMostFall; ++fall) rows.push_back(RowAt(flight, fall, obstacles));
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

/// Clear moves drawn for a label, of which it takes the one that leaves the most room to another like it setting out
/// with it: a burst's first label drawn anywhere would often leave the next none.
constexpr int kDrawn = 3;

/// Of a few clear moves by chance, the one that leaves the most clear moves to a label like `flight` beside it.
std::optional<Vec2> RoomiestMove(const BubblePlacement::Flight& flight, const std::vector<Obstacle>& obstacles) {
    const std::vector<Row> rows = Rows(flight, obstacles);
    std::optional<Vec2> roomiest;
    int mostRoom = -1;
    for (int draw = 0; draw < kDrawn; ++draw) {
        const std::optional<Vec2> move = ClearMove(rows);
        if (!move) return std::nullopt;
        BubblePlacement::Flight moved = flight;
        moved.drift = *move;
        std::vector<Obstacle> beside = obstacles;
        AddObstacles(flight, moved, beside);
        if (const int room = ClearCount(Rows(flight, beside)); room > mostRoom) {
            roomiest = move;
            mostRoom = room;
        }
    }
    return roomiest;
}

/// Sets the flight's launch and drift to the first step at which it has a clear move, if there is one.
bool ChooseClear(BubblePlacement::Flight& flight, std::span<const BubblePlacement::Flight> placed, double now) {
    const double holdStep = InSightFor() / kHoldSteps;
    for (int step = 0; step <= kHoldSteps; ++step) {
        flight.launch = now + step * holdStep;
        if (const std::optional<Vec2> move = RoomiestMove(flight, ObstaclesBeside(flight, placed))) {
            flight.drift = *move;
            return true;
        }
    }
    return false;
}

/// Sets the flight to set out at once where it covers least, and answers how much that is.
float ChooseLeastCovering(BubblePlacement::Flight& flight, std::span<const BubblePlacement::Flight> placed,
                          double now) {
    flight.launch = now;
    const std::vector<Rect> inSight = InSightBeside(flight, placed);
    const Drift least = LeastCovering(Rows(flight, ObstaclesBeside(flight, placed)), inSight);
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
    const bool rearranged =
        together.size() > 1 && together.size() <= kMostRearranged && std::ranges::all_of(together, [&](Flight flight) {
            flight.launch = now;
            return ClearCount(Rows(flight, ObstaclesBeside(flight, taken))) > 0;
        });
    const int tries = rearranged ? kTries : 1;
    for (int attempt = 0; attempt < tries && bestCost != std::pair<float, double>{0, 0}; ++attempt) {
        std::vector<Flight> placed(taken.begin(), taken.end());
        std::vector<Flight> ways;
        std::pair<float, double> cost{0, 0};
        // Once a label has found no room, those after it meet all that it met and more: a storm, in which room is too
        // rare to be worth the search.
        bool storm = false;
        for (Flight flight : together) {
            storm = storm || !ChooseClear(flight, placed, now);
            if (storm) cost.first += ChooseLeastCovering(flight, placed, now);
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
