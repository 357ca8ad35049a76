#pragma once

#include "engine/Math.h"

namespace Yoln::Engine {

/// How the world under a canvas lands on the pixels of a camera's target.
struct Projection {
    /// The box around a rectangle that lies in the plane z = 0 of `toWorld`; empty if it reaches behind the camera.
    Rect Bounds(const Mat4& toWorld, Rect local) const;
    Vec2 ToPixel(const Mat4& toWorld, Vec2 local) const;
    /// Nothing when that plane is seen edge on or is scaled to nothing.
    std::optional<Vec2> ToLocal(const Mat4& toWorld, Vec2 pixel) const;
    /// Pixels to one unit at the plane's origin, along the longer of its two axes.
    float Scale(const Mat4& toWorld) const;

    Mat4 toClip{1};
    Vec2 targetSize{1};
};

}  // namespace Yoln::Engine
