#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Effect.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"

namespace Yoln::Engine {

class Camera;
class ModelRenderer;

/// Draws the 3D part of a camera's picture: ground colour, sky, meshes and effects. Internal to the renderer.
class WorldPainter {
public:
    /// Into the current target. It leaves depth testing and face culling off.
    void Paint(const Camera& camera);

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Color tint;
        Mat4 toWorld;
        /// The range of `_joints` that poses a skinned mesh.
        std::size_t firstJoint, jointCount;
        float distance;
        bool blends;
    };
    /// A run of the effects' triangles with one material.
    struct Run {
        const Material* material;
        std::size_t firstIndex, indexCount;
    };

    void LookThrough(const Camera& camera);
    bool Sees(Vec3 centre, Vec3 reach) const;
    void CollectMeshes(const ModelRenderer& renderer);
    void CollectPart(const ModelRenderer& renderer, std::size_t index);
    void CollectEffects(LayerMask layers);
    void DrawBackdrop(const Camera& camera);
    void DrawMesh(const Item& item);
    void DrawEffects();

    Viewpoint _viewpoint;
    Mat4 _viewProjection{1};
    std::array<Vec4, 6> _frustum;
    Atmosphere _atmosphere;

    // Kept between frames only for their memory.
    std::vector<Item> _items;
    std::vector<Mat4> _joints;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::shared_ptr<GpuMesh> _sky;
    std::shared_ptr<GpuMesh> _effects;
};

}  // namespace Yoln::Engine
