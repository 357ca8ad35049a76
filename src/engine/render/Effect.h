#pragma once

#include "engine/render/DrawList.h"

namespace Yoln::Engine {

/// The shapes that effects can be drawn with, without a texture of their own.
enum class Stamp { Glow, Disc, Ring, Star, Square, Diamond, Smoke, Cross };

/// One texture holds them all, so that such effects share a draw call.
const TexturePtr& StampTexture();
Rect StampUv(Stamp stamp);

/// Where a camera stands and how it is turned.
struct Viewpoint {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

/// Blended triangles in the world, made anew for each camera and drawn after its meshes, which can hide them.
class Effect : public Component {
public:
    /// In world space.
    virtual void AppendTriangles(const Viewpoint& viewpoint, std::vector<FlatVertex>& vertices,
                                 std::vector<std::uint32_t>& indices) const = 0;
    /// Neighbours with the same material are drawn together.
    virtual const Material& DrawMaterial() const = 0;

    /// Off for one that the UI draws instead.
    bool inWorld = true;

protected:
    /// Two triangles over four vertices: lower left, lower right, upper left, upper right.
    static void AppendQuad(std::vector<std::uint32_t>& indices, std::size_t firstVertex);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Yoln::Engine
