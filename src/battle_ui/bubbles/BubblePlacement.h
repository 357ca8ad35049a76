#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// Where floating numbers drift to, and when they set out. Each moves aside by a random whole number of units and along
/// its line by a random distance times its `rise`; among those moves it takes one that keeps it clear of the numbers in
/// sight with it, with a space between those side by side, and leaves the most room to the next, so that each reads on
/// their own: clear all the way of those launched at other moments, and at rest of
/// those that set out with it from the same spot, which part as they rise. When the ranges leave no such move, the
/// number is held back until the others have faded.
namespace BubblePlacement {

/// A label's flight, in seconds: it moves to its resting place, fading in meanwhile, then fades out there.
inline constexpr float kDriftSeconds = 1;
inline constexpr float kFadeInSeconds = 0.5f;
inline constexpr float kFadeOutSeconds = 0.3f;
/// Units to the side: from -100 up to but not including 100.
inline constexpr int kMostAside = 100;
/// The random distance along the label's line: from 55 up to but not including 80.
inline constexpr int kLeastFall = 55;
inline constexpr int kMostFall = 80;

/// One label's way, in the space of the labels' parent.
struct Flight {
    Vec2 origin{0};
    /// Its text and icon around its own position.
    Rect extent;
    /// Of the random distance along its line: negative falls.
    float rise = -1;
    Vec2 drift{0};
    /// Game seconds at which it sets out.
    double launch = 0;

    Rect Resting() const { return {extent.min + origin + drift, extent.max + origin + drift}; }
};

/// The labels that set out together from one spot at `now`, in their order, with drifts and launches chosen: clear of
/// each other and of those of `taken` in sight at the same time where the ranges leave room for that, if need be by
/// holding them back, and otherwise setting out at once and covering as little of `taken` as could be found.
std::vector<Flight> Spread(std::span<const Flight> together, std::span<const Flight> taken, double now);

}  // namespace BubblePlacement
}  // namespace Yoln
