#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// Where floating numbers drift to. Each moves aside by a random whole number of units and along its line by a random
/// distance times its `rise`; among those moves it takes one whose resting place is clear of the places that other
/// numbers have taken, so that numbers landing together each read on their own.
namespace BubblePlacement {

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

    Rect Resting() const { return {extent.min + origin + drift, extent.max + origin + drift}; }
};

/// Drifts for labels that set out together, in their order, clear of each other and of `taken` where the ranges leave
/// room for that, and otherwise covering as little of them as could be found.
std::vector<Vec2> Spread(std::span<const Flight> together, std::span<const Rect> taken);

}  // namespace BubblePlacement
}  // namespace Yoln
