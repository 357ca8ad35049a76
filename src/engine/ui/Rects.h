/*
 * Plain rectangle arithmetic in which edges that merely touch count neither as overlap nor as
 * area.
 */
#pragma once

#include "engine/Math.h"

namespace Yoln::Engine {

// The negated test makes a NaN coordinate count as empty too.
inline bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Rectangles that lie apart give a min beyond max, which IsEmpty reports as empty.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The part of a rectangle between two fractions of its size.
inline Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {glm::mix(whole.min, whole.max, fractions.min), glm::mix(whole.min, whole.max, fractions.max)};
}

}  // namespace Yoln::Engine
