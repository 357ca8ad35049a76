#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

class Camera;
class GpuMesh;

struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// Straight alpha.
    glm::u8vec4 color{255};
};

inline glm::u8vec4 ToBytes(Color color) {
    const auto byte = [](float part) { return part > 0 ? part < 1 ? static_cast<int>(part * 255 + 0.5f) : 255 : 0; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Unlit triangles in drawing order: how the UI hands its batches to the renderer.
struct DrawList {
    /// One draw call.
    struct Batch {
        /// Null draws plain colour.
        TexturePtr texture;
        Material::Shader shader = Material::Shader::Ui;
        /// In pixels of the camera's target.
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// From the vertices' space to clip space.
    Mat4 transform{1};
    /// Raised when the vertices or indices change, so that they are uploaded only then.
    std::uint64_t revision = 0;
    /// The renderer's copy.
    mutable std::shared_ptr<GpuMesh> uploaded;
};

/// A component that draws a `DrawList` over a camera's 3D picture. The renderer knows each one while it is enabled.
class FlatSource : public Component {
public:
    /// What that camera draws of it, or null.
    virtual const DrawList* DrawFor(const Camera& camera) = 0;
    /// Within one camera, lower orders are drawn first.
    virtual int SortingOrder() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Yoln::Engine
