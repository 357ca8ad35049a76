/*
 * Turns a binary glTF file into a `Model` of parts, meshes, materials, skins and clips. The JSON
 * is checked for depth and for its use of the binary chunk before the glTF library parses it;
 * `GltfReader` then walks the result, with `Vectors` reading nearly all numeric data. Everything
 * is mirrored in x on the way, so positions, normals, rotations, bind matrices and animation keys
 * must all be treated alike. Whatever does not fit throws, and no half-read model is returned.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/JsonShape.h"
#include "engine/render/DrawList.h"

namespace Yoln::Engine {
namespace {

// Bounds the recursion of `ReadPart`.
constexpr int kDeepestNesting = 100;
// The glTF reader recurses into "extras" and "extensions" and runs out of stack some thousands deep; exporters write a
// few levels. Its objects are sorted maps, so their width costs nothing out of the way.
constexpr std::size_t kDeepestJson = 64;
constexpr int kWidestJsonObject = std::numeric_limits<int>::max();
// Ten times the elements of the largest scene of the game. Accessors may share their bytes, so what is counted is the
// numbers read, not the bytes of the file.
constexpr std::size_t kMostElements = 1 << 20;
// The binary header: magic, version, length, then the JSON chunk's length and type, then the JSON text.
constexpr std::size_t kJsonLengthAt = 12, kJsonAt = 20;
// What a position and a quaternion are multiplied by to mirror them in x.
constexpr Vec4 kMirror{-1, 1, 1, 1};
// Mirroring in x keeps turns about x and reverses those about y and z: (0, 0.6, 0, 0.8) becomes
// (0, -0.6, 0, 0.8).
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// The glTF library marks an absent reference with -1, which throws here too; callers test optional
// references first.
template <class T>
const T& At(const std::vector<T>& items, int index) {
    Require(index >= 0 && index < std::ssize(items), "an index is out of range");
    return items[index];
}

/// As many numbers as there are take the place of the fallback's.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T number;
    // Copied because the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof number);
    const auto value = static_cast<float>(number);
    // Keeps NaN and infinity out of all that is read through accessors.
    Require(std::isfinite(value), "a number is not finite");
    // An unsigned byte of 255 becomes 1. A signed one of -128 becomes slightly less than -1, as it
    // is divided by 127.
    return normalized && std::is_integral_v<T> ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
}

// Chosen once for each accessor, and not again for every number.
auto ReaderOf(int componentType) -> float (*)(const unsigned char*, bool) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Gives every triangle corners of its own, so that its normal is not shared: a quad of 4 vertices
// and 6 indices ends up with 6 vertices. The indices must already be in range and a multiple of
// three. The normals are not of unit length.
void ShadeFlat(Mesh& mesh) {
    std::vector<MeshVertex> corners;
    for (const std::uint32_t index : mesh.indices) corners.push_back(mesh.vertices[index]);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 origin = corners[i].position;
        // In this order because the mirroring has turned the winding round.
        const Vec3 normal = glm::cross(corners[i + 2].position - origin, corners[i + 1].position - origin);
        for (MeshVertex& corner : std::span(corners).subspan(i, 3)) corner.normal = normal;
    }
    mesh.vertices = std::move(corners);
    // The corners now lie in drawing order, and there are as many as there were indices.
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

void Place(Model::Part& part, const tinygltf::Node& node) {
    Vec4 position = ToVector(node.translation, Vec4(0));
    Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1});
    part.scale = ToVector(node.scale, Vec4(1));
    // A matrix takes the place of the separate position, rotation and scale.
    if (node.matrix.size() == 16) {
        glm::mat3 axes(glm::make_mat4(node.matrix.data()));
        part.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A negative determinant means that the matrix mirrors. Moving that into the x scale
        // leaves a pure rotation once the axes are divided, which is all that `quat_cast` can
        // convert.
        if (glm::determinant(axes) < 0) part.scale.x = -part.scale.x;
        for (int axis = 0; axis < 3; ++axis) axes[axis] /= part.scale[axis];
        const Quat turn = glm::quat_cast(axes);
        rotation = {turn.x, turn.y, turn.z, turn.w};
        // The fourth column, as the numbers are stored by columns.
        position = glm::make_vec4(&node.matrix[12]);
    }
    // Done here for both forms of the node, after the matrix has been taken apart in the file's
    // own space.
    rotation *= kMirrorRotation;
    part.position = position * kMirror;
    // glTF stores w last, but this constructor takes it first.
    part.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
}

std::string_view JsonChunk(std::string_view bytes) {
    // `substr` throws if it starts beyond the end; a length that is too great is merely cut short.
    if (bytes.size() < kJsonAt) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kJsonLengthAt, sizeof length);
    return bytes.substr(kJsonAt, length);
}

/// The glTF reader gives every buffer without a "uri" a copy of the binary chunk, so a few bytes of JSON could ask for
/// any amount of memory; an exporter writes one such buffer.
bool SharesTheBinaryChunkOnce(std::string_view json) {
    // Without exceptions, broken JSON gives a value in which `find` finds nothing. It then passes
    // here, and the glTF reader is left to reject it.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    const auto buffers = document.find("buffers");
    if (buffers == document.end() || !buffers->is_array()) return true;
    return std::ranges::count_if(*buffers, [](const auto& buffer) { return !buffer.contains("uri"); }) <= 1;
}

tinygltf::Model LoadGltf(std::string_view bytes) {
    // Both checks on the text come before the loader, since loading is what would use up the stack
    // or the memory.
    const std::string_view json = JsonChunk(bytes);
    Require(HasModestShape(json, kDeepestJson, kWidestJsonObject), "the JSON is nested too deeply");
    Require(SharesTheBinaryChunkOnce(json), "more than one buffer takes the binary chunk");
    tinygltf::TinyGLTF loader;
    // Pictures are decoded by our own code, and nothing is read from the disk.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::FsCallbacks noFiles{};
    loader.SetFsCallbacks(noFiles);
    tinygltf::Model file;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the library's report is kept.
        throw std::runtime_error("not a binary glTF file: " + error.substr(0, error.find('\n')));
    }
    return file;
}

/// Turns a parsed file into a model, checking every index and range on the way.
class GltfReader {
public:
    GltfReader(std::string_view bytes, Model& model) : _file(LoadGltf(bytes)), _model(model) {}

    // The order matters. Meshes refer to the materials, and take the last one, the default, when
    // they name none. The whole tree of parts must stand before the meshes and clips, because a
    // skin may name a joint that comes later in the tree.
    void Read() {
        for (const auto& material : _file.materials) _model.materials.push_back(ReadMaterial(material));
        _model.materials.push_back(Material::Create(Material::Shader::Lit));
        // Without a default scene the index is -1 and the first scene is taken. Nodes outside the
        // scene do not become parts.
        for (const int root : At(_file.scenes, std::max(_file.defaultScene, 0)).nodes) ReadPart(root, -1, 0);
        for (const auto& [node, part] : _partOfNode) ReadMeshes(_file.nodes[node], _model.parts[part]);
        // Of several animations with the same name, the last one stays.
        for (const auto& animation : _file.animations) _model.clips[animation.name] = ReadClip(animation);
    }

private:
    std::span<const unsigned char> View(int index) const {
        const auto& view = At(_file.bufferViews, index);
        const auto& bytes = At(_file.buffers, view.buffer).data;
        // Subtracts rather than adding offset and length, whose sum could overflow.
        Require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset,
                "a view lies outside its buffer");
        return std::span(bytes).subspan(view.byteOffset, view.byteLength);
    }

    /// One vector for each element, filled up as (0, 0, 0, 1); a matrix gives its four columns.
    std::vector<Vec4> Vectors(int index) const {
        const auto& accessor = At(_file.accessors, index);
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const auto bytes = View(accessor.bufferView);
        const auto read = ReaderOf(accessor.componentType);
        const std::size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t parts = tinygltf::GetNumComponentsInType(accessor.type);
        // A stride of 0 means that the elements are packed: three floats then take 12 bytes.
        const std::size_t stride = std::max(_file.bufferViews[accessor.bufferView].byteStride, width * parts);
        // The last element needs its own width but not a whole stride: three of 12 bytes at a
        // stride of 16 need 2 * 16 + 12 = 44 bytes. A count of 0 is refused, as `count - 1` would
        // wrap round; so callers get at least one vector.
        Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + width * parts <= bytes.size(),
                "an accessor lies outside its view");
        // Adds up over the whole model and counts an accessor again each time it is read. Checked
        // before the memory is taken.
        _elementsRead += accessor.count;
        Require(_elementsRead <= kMostElements, "the model has too many elements");

        std::vector<Vec4> vectors;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* start = &bytes[accessor.byteOffset + element * stride];
            for (std::size_t part = 0; part < parts; ++part) {
                // Starts a new vector after every four numbers, so an element with 16 gives 4
                // vectors. What an element lacks keeps its filling, such as the 1 for the alpha of
                // a colour with three parts.
                if (part % 4 == 0) vectors.emplace_back(0, 0, 0, 1);
                vectors.back()[static_cast<int>(part % 4)] = read(start + part * width, accessor.normalized);
            }
        }
        return vectors;
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) const {
        using enum Material::Shader;
        const bool additive = source.extras.Has("additive") && source.extras.Get("additive").Get<bool>();
        // The "additive" mark wins over the unlit extension.
        auto material = Material::Create(additive                                            ? Additive
                                         : source.extensions.contains("KHR_materials_unlit") ? Unlit
                                                                                             : Lit);
        const Vec4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        material->name = source.name;
        material->color = {color.r, color.g, color.b, color.a};
        // Cut-out materials, with the mode "MASK", count as transparent too.
        material->transparent = source.alphaMode != "OPAQUE";
        material->doubleSided = source.doubleSided;
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            // Only pictures stored in the file itself are accepted: one without a view has the
            // index -1, which throws.
            const auto bytes = View(At(_file.images, At(_file.textures, texture).source).bufferView);
            material->main.texture =
                Texture::FromEncoded({bytes.begin(), bytes.end()}, "the texture of " + source.name);
            material->main.texture->wrap = Texture::Wrap::Repeat;
        }
        return material;
    }

    // Adds the node and then its children, so that a parent always comes before them in `parts`.
    void ReadPart(int index, int parent, int depth) {
        const auto& node = At(_file.nodes, index);
        const int own = static_cast<int>(_model.parts.size());
        // Entering the node fails if it was met before, which rules out cycles as well as a node
        // with two parents.
        Require(depth < kDeepestNesting && _partOfNode.emplace(index, own).second, "the nodes do not form a tree");
        _model.parts.push_back({node.name.empty() ? "Node" + std::to_string(index) : node.name, parent});
        // Must come before the children, who are added to the same vector and would then be its
        // last.
        Place(_model.parts.back(), node);
        for (const int child : node.children) ReadPart(child, own, depth + 1);
    }

    int PartOf(int node) const {
        Require(_partOfNode.contains(node), "a joint or an animated node is not in the scene");
        return _partOfNode.at(node);
    }

    Model::Skin ReadSkin(const tinygltf::Skin& source) const {
        Require(source.joints.size() <= Model::kMostJoints, "a skin has too many joints");
        Model::Skin skin;
        // A skin may leave out its matrices; every joint then keeps the identity.
        const auto columns = source.inverseBindMatrices < 0 ? std::vector<Vec4>() : Vectors(source.inverseBindMatrices);
        const Mat4 mirror = glm::scale(Mat4(1), Vec3(kMirror));
        for (const int joint : source.joints) {
            Mat4 inverseBind(1);
            for (int i = 0; i < 4 && !columns.empty(); ++i) {
                // The number of joints so far is this joint's place: joint 2 takes columns 8 to
                // 11. So the joint is added only afterwards. Too few matrices throw.
                inverseBind[i] = At(columns, static_cast<int>(skin.joints.size()) * 4 + i);
            }
            skin.joints.push_back(PartOf(joint));
            // The mirror is its own inverse: the right one takes a mirrored point back to the
            // file's space, the left one mirrors the result again.
            skin.inverseBind.push_back(mirror * inverseBind * mirror);
        }
        return skin;
    }

    void ReadMeshes(const tinygltf::Node& node, Model::Part& part) {
        if (node.mesh < 0) return;
        if (node.skin >= 0) part.skin = ReadSkin(At(_file.skins, node.skin));
        // Nodes with the same mesh and skin share what was read. The skin is part of the key
        // because it decides whether weights are read and which joints are in range.
        const auto [entry, isNew] = _meshes.try_emplace({node.mesh, node.skin});
        if (isNew) {
            for (const auto& primitive : At(_file.meshes, node.mesh).primitives) {
                entry->second.push_back(std::make_shared<Mesh>(ReadMesh(primitive, part.skin.joints.size())));
            }
        }
        part.meshes = entry->second;
    }

    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive, std::size_t jointCount) const {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        std::vector<MeshVertex> vertices;
        for (const Vec4& position : Vectors(primitive.attributes.at("POSITION")))
            vertices.push_back({position * kMirror});
        const auto read = [&](const char* attribute, auto assign) {
            if (!primitive.attributes.contains(attribute)) return;
            const auto values = Vectors(primitive.attributes.at(attribute));
            // Holds each attribute to one value per vertex, which the loop below relies on.
            Require(values.size() == vertices.size(), "a mesh's attributes differ in length");
            for (std::size_t i = 0; i < values.size(); ++i) assign(vertices[i], values[i]);
        };
        read("NORMAL", [](MeshVertex& vertex, Vec4 normal) { vertex.normal = normal * kMirror; });
        // glTF counts v from the top of the picture and the engine from the bottom: 0.25 becomes
        // 0.75.
        read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 uv) { vertex.uv = {uv.x, 1 - uv.y}; });
        read("COLOR_0", [](MeshVertex& vertex, Vec4 c) { vertex.color = ToBytes({c.r, c.g, c.b, c.a}); });
        // Without a skin, weights and joints in the file are ignored.
        if (jointCount == 0) return vertices;
        read("WEIGHTS_0", [](MeshVertex& vertex, Vec4 weights) { vertex.weights = weights; });
        read("JOINTS_0", [jointCount](MeshVertex& vertex, Vec4 joints) {
            // Clamping changes whatever is out of range, so equality means that all four are
            // within it: 0 to 19 for 20 joints. This holds even for joints with no weight.
            Require(joints == glm::clamp(joints, 0.0f, static_cast<float>(jointCount - 1)), "a joint is out of range");
            vertex.joints = joints;
        });
        return vertices;
    }

    Mesh ReadMesh(const tinygltf::Primitive& primitive, std::size_t jointCount) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        Mesh mesh{ReadVertices(primitive, jointCount)};
        mesh.material = primitive.material < 0 ? _model.materials.back() : At(_model.materials, primitive.material);
        // Without indices, the vertices form triangles in the order in which they stand.
        if (primitive.indices < 0) {
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            // The indices arrive as floats. These are exact up to 2^24, well above the 2^20
            // elements that a model may have.
            for (const Vec4& index : Vectors(primitive.indices)) {
                Require(index.x >= 0 && index.x < static_cast<float>(mesh.vertices.size()), "a vertex is out of range");
                mesh.indices.push_back(static_cast<std::uint32_t>(index.x));
            }
        }
        Require(mesh.indices.size() % 3 == 0, "a triangle is incomplete");
        // Waits for the two checks above, as it looks up vertices by index and takes them in
        // threes.
        if (!primitive.attributes.contains("NORMAL")) ShadeFlat(mesh);
        // There is a first vertex, since `Vectors` refuses empty accessors.
        mesh.min = mesh.max = mesh.vertices.front().position;
        for (const MeshVertex& vertex : mesh.vertices) {
            mesh.min = glm::min(mesh.min, vertex.position);
            mesh.max = glm::max(mesh.max, vertex.position);
        }
        return mesh;
    }

    Tracks ReadClip(const tinygltf::Animation& animation) const {
        using enum Track::Property;
        std::vector<Track> tracks;
        for (const auto& channel : animation.channels) {
            // Morph targets are not animated.
            if (channel.target_path == "weights") continue;
            const auto& sampler = At(animation.samplers, channel.sampler);
            // The track refers to its part by name, not by number.
            Track& track = tracks.emplace_back(Track{_model.parts[PartOf(channel.target_node)].name});
            track.property = channel.target_path == "rotation" ? Rotation
                             : channel.target_path == "scale"  ? Scale
                                                               : Position;
            track.curve = sampler.interpolation == "STEP" ? Track::Curve::Step : Track::Curve::Linear;
            // A scale has no side, so mirroring leaves it as it is.
            const Vec4 mirror = track.property == Rotation ? kMirrorRotation
                                : track.property == Scale  ? Vec4(1)
                                                           : kMirror;
            for (const Vec4& time : Vectors(sampler.input)) track.times.push_back(time.x);
            for (const Vec4& value : Vectors(sampler.output)) track.values.push_back(value * mirror);
            // Cubic curves store three values for each key, so 5 keys would come with 15 values
            // and fail here. Equal times next to each other are allowed.
            Require(track.times.size() == track.values.size() && std::ranges::is_sorted(track.times),
                    "an animation's keys are cubic, or out of order");
        }
        return std::make_shared<const std::vector<Track>>(std::move(tracks));
    }

    const tinygltf::Model _file;
    Model& _model;
    // From a node's index in the file to its part's index in the model.
    std::map<int, int> _partOfNode;
    std::map<std::pair<int, int>, std::vector<std::shared_ptr<const Mesh>>> _meshes;  // by mesh and skin
    // Mutable so that the const reading methods can count.
    mutable std::size_t _elementsRead = 0;
};

}  // namespace

ModelPtr Model::Read(Archive& archive, const std::string& name) {
    return Parse(archive.ReadEntry(name + std::string(kEnding)));
}

ModelPtr Model::Parse(std::string_view bytes) {
    auto model = std::make_shared<Model>();
    // The reader lives only for this line; it keeps a reference to the model, which it fills in
    // place.
    GltfReader(bytes, *model).Read();
    return model;
}

}  // namespace Yoln::Engine
