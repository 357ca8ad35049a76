#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"

namespace Yoln::Engine {

class GpuMesh;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    glm::u8vec4 color{255};
    glm::u8vec4 joints{0};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles of one material.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    MaterialPtr material;
    /// The box around the vertices.
    Vec3 min{0}, max{0};
    /// Made by the renderer when first drawn.
    mutable std::shared_ptr<GpuMesh> uploaded;
};

/// A binary glTF 2.0 file, mirrored in x into our left-handed space: a model that faces +z still does.
class Model final : public Asset {
public:
    static constexpr int kMostJoints = 48;

    struct Skin {
        /// Indices of parts.
        std::vector<int> joints;
        std::vector<Mat4> inverseBind;
    };
    /// A node of the file: a bone, a holder of meshes or both.
    struct Part {
        std::string name;
        /// An earlier part, or -1.
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::vector<std::shared_ptr<const Mesh>> meshes;
        /// No joints for rigid meshes.
        Skin skin;
    };

    static constexpr std::string_view kEnding = ".glb";
    static std::shared_ptr<Model> Read(Archive& archive, const std::string& name);
    /// Throws on anything corrupt or beyond what docs/content.md lists.
    static std::shared_ptr<Model> Parse(std::string_view bytes);

    std::vector<Part> parts;
    /// At least one.
    std::vector<MaterialPtr> materials;
    /// By name; their tracks name parts.
    std::map<std::string, Tracks> clips;
};

using ModelPtr = std::shared_ptr<Model>;

}  // namespace Yoln::Engine
