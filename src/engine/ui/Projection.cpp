/*
 * Maps between a node's flat local plane and the pixels of a target, in perspective too. The
 * methods share one 3x3 matrix from PlaneToPixel and put off the division by w to the end, which
 * keeps the mapping linear and lets ToLocal invert it.
 */
#include "engine/ui/Projection.h"

#include "engine/ui/Rects.h"

namespace Yoln::Engine {
namespace {

/// From a point (x, y, 1) of the plane to a pixel in homogeneous form.
glm::mat3 PlaneToPixel(const Projection& projection, const Mat4& toWorld) {
    const auto column = [&](int index) {
        const Vec4 clip = projection.toClip * toWorld[index];
        // With a target 800 wide, clip x 1 and w 2 give (1 + 2) * 400 = 1200, which divided by 2
        // is pixel 600.
        return Vec3((Vec2(clip) + clip.w) * projection.targetSize / 2.0f, clip.w);
    };
    // Column 2 is left out because z is 0 across the plane.
    return {column(0), column(1), column(3)};
}

Vec2 Divide(Vec3 point) {
    return point.z != 0 ? Vec2(point) / point.z : Vec2(0);
}

}  // namespace

Rect Projection::Bounds(const Mat4& toWorld, Rect local) const {
    const glm::mat3 toPixel = PlaneToPixel(*this, toWorld);
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 point = toPixel * Vec3(corner, 1);
        // A corner at or behind the viewer has no usable pixel, so the whole result is a default
        // Rect.
        if (point.z <= 0) return {};
        box = Union(box, {Divide(point), Divide(point)});
    }
    return box;
}

Vec2 Projection::ToPixel(const Mat4& toWorld, Vec2 local) const {
    return Divide(PlaneToPixel(*this, toWorld) * Vec3(local, 1));
}

std::optional<Vec2> Projection::ToLocal(const Mat4& toWorld, Vec2 pixel) const {
    const glm::mat3 toPixel = PlaneToPixel(*this, toWorld);
    // A plane seen edge-on or scaled to nothing has no single point under a pixel.
    if (!std::isnormal(glm::determinant(toPixel))) return std::nullopt;
    return Divide(glm::inverse(toPixel) * Vec3(pixel, 1));
}

float Projection::Scale(const Mat4& toWorld) const {
    const glm::mat3 toPixel = PlaneToPixel(*this, toWorld);
    // Pixels per local unit at the node's origin, by the quotient rule, for the axis where that is
    // larger. With no change in w, a column of (3, 4) and an origin w of 2 give 2.5.
    return std::max(glm::length(Divide({Vec2(toPixel[0]) - Divide(toPixel[2]) * toPixel[0].z, toPixel[2].z})),
                    glm::length(Divide({Vec2(toPixel[1]) - Divide(toPixel[2]) * toPixel[1].z, toPixel[2].z})));
}

}  // namespace Yoln::Engine
