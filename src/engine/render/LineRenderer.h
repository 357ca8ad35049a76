#pragma once

#include <optional>
#include <vector>

#include "engine/render/Effect.h"

namespace Yoln::Engine {

/// A ribbon through some points that always faces the camera: a beam, or with `jitter` a bolt of lightning. Disable it
/// to hide it. Fields: all below, and material (by default an additive beam with soft edges).
class LineRenderer final : public Effect {
public:
    static void Describe(Fields<LineRenderer>& fields);

    /// The point must exist; there are two to begin with.
    void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
    /// This line's own copy of its material.
    Material& GetMaterial();

    void AppendTriangles(const Viewpoint& viewpoint, std::vector<FlatVertex>& vertices,
                         std::vector<std::uint32_t>& indices) const override;
    const Material& DrawMaterial() const override;

    std::vector<Vec3> positions{Vec3(0), Vec3(0)};
    /// Off, the positions are in the node's space.
    bool worldSpace = true;
    float width = 0.3f;
    /// The width of its white-hot middle, as a fraction of the whole.
    float core = 0.35f;
    Color color;
    /// The colour at the last point, if it differs.
    std::optional<Color> endColor;
    /// How far the line zigzags to either side, anew many times a second.
    float jitter = 0;

private:
    /// The points in the world, zigzags included.
    std::vector<Vec3> Course(const Viewpoint& viewpoint) const;

    MaterialPtr _shared;
    mutable std::optional<Material> _own;
};

}  // namespace Yoln::Engine
