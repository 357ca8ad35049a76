#include "battle_ui/bubbles/BubblePlacement.h"

#include <algorithm>

#include "engine/scene/Random.h"

namespace Yoln {

namespace {

/// Each try places the labels one after the other, the first anywhere: a later one may find no room beside it.
constexpr int kTries = 8;

float CoveredArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    return size.x * size.y;
}

struct Drift {
    Vec2 by{0};
    float covered = 0;
};

/// A random move among those that cover nothing of `taken`; else the one that covers least.
Drift ClearDrift(const BubblePlacement::Flight& flight, std::span<const Rect> taken) {
    using namespace BubblePlacement;
    const float rise = flight.rise;
    const Vec2 lowest(-kMostAside, rise * static_cast<float>(rise > 0 ? kLeastFall : kMostFall - 1));
    const Vec2 highest(kMostAside - 1, rise * static_cast<float>(rise > 0 ? kMostFall - 1 : kLeastFall));
    const Rect reach{flight.extent.min + flight.origin + lowest, flight.extent.max + flight.origin + highest};
    std::vector<Rect> near;
    std::ranges::copy_if(taken, std::back_inserter(near),
                         [&](const Rect& other) { return CoveredArea(reach, other) > 0; });

    std::vector<Vec2> clear;
    Drift least{.covered = -1};
    for (int aside = -kMostAside; aside < kMostAside; ++aside) {
        for (int fall = kLeastFall; fall < kMostFall; ++fall) {
            const Vec2 by(aside, rise * static_cast<float>(fall));
            const Rect resting{flight.extent.min + flight.origin + by, flight.extent.max + flight.origin + by};
            float covered = 0;
            for (const Rect& other : near) covered += CoveredArea(resting, other);
            if (covered == 0) clear.push_back(by);
            if (least.covered < 0 || covered < least.covered) least = {by, covered};
        }
    }
    // By chance among the clear moves, as when nothing else is there.
    if (clear.empty()) return least;
    return {clear[Random::Range(0, static_cast<int>(clear.size()))], 0};
}

}  // namespace

std::vector<Vec2> BubblePlacement::Spread(std::span<const Flight> together, std::span<const Rect> taken) {
    std::vector<Vec2> best;
    float bestCovered = -1;
    for (int attempt = 0; attempt < kTries && bestCovered != 0; ++attempt) {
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
