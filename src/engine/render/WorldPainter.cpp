/*
 * Paints the 3D world as one camera sees it. `Paint` first takes the viewpoint, the frustum and
 * the nearest environment, then gathers visible mesh parts and effect triangles, and only then
 * draws: backdrop, solid meshes, blended meshes, effects. The gathered lists are shared by the
 * steps and rebuilt for each camera. They hold plain pointers to meshes and materials, which
 * therefore must stay alive until `Paint` returns.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Roster.h"

namespace Yoln::Engine {
namespace {

/// A box that is aligned with the axes.
struct Box {
    // `reach` is half the box's size along each axis.
    Vec3 centre, reach;
};

// Multiplying the half size by the matrix's absolute values gives the smallest aligned box around
// the turned one. A reach of (1, 1, 0) turned by 45 degrees about z becomes about (1.41, 1.41, 0).
Box BoxAround(const Mesh& mesh, const Mat4& toWorld) {
    const glm::mat3 stretch(glm::abs(Vec3(toWorld[0])), glm::abs(Vec3(toWorld[1])), glm::abs(Vec3(toWorld[2])));
    return {toWorld * Vec4((mesh.min + mesh.max) / 2.0f, 1), stretch * ((mesh.max - mesh.min) / 2.0f)};
}

/// Every vertex of a skinned mesh lies between the places that its joints would put it.
Box BoxAround(const Mesh& mesh, std::span<const Mat4> joints) {
    // Starts inside out, so that the first joint sets both ends. There must be at least one joint,
    // and `CollectPart` uses this form only then.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Mat4& joint : joints) {
        const Box box = BoxAround(mesh, joint);
        min = glm::min(min, box.centre - box.reach);
        max = glm::max(max, box.centre + box.reach);
    }
    return {(min + max) / 2.0f, (max - min) / 2.0f};
}

// Effects that are alike share a draw call with the first one's material, so every field that
// changes how an effect looks must be compared. `doubleSided` is left out because effects are
// drawn without culling.
bool DrawAlike(const Material& a, const Material& b) {
    const auto look = [](const Material& m) {
        return std::tie(m.shader, m.color, m.main.texture, m.main.scale, m.noise.texture, m.noise.scale, m.scroll);
    };
    return look(a) == look(b);
}

void SetColor(GLint uniform, Color color) {
    glUniform3f(uniform, color.r, color.g, color.b);
}

}  // namespace

void WorldPainter::Paint(const Camera& camera) {
    // Comes first: collecting tests boxes against the frustum and measures distances from the
    // viewpoint set here.
    LookThrough(camera);
    _items.clear();
    _joints.clear();
    for (const auto& renderer : Roster<ModelRenderer>::Members()) {
        if (Contains(camera.cullingMask, renderer->Owner().GetLayer())) CollectMeshes(*renderer);
    }
    CollectEffects(camera.cullingMask);

    // The backdrop is drawn even when nothing is in sight, so it stands before the early return.
    if (camera.StartsPicture()) DrawBackdrop(camera);
    if (_items.empty() && _runs.empty()) return;

    // Solid meshes from the front, so that hidden pixels are not shaded; then blended ones from the back.
    std::ranges::stable_sort(_items, {}, [](const Item& item) {
        // False sorts before true, and the negated distance turns the order round. Solid meshes at
        // 5 and 2 with blended ones at 3 and 9 are drawn as 2, 5, 9, 3.
        return std::pair(item.blends, item.blends ? -item.distance : item.distance);
    });
    // Depth starts afresh for each camera, so the meshes of a later one are not hidden by those of
    // an earlier one.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    for (const Item& item : _items) DrawMesh(item);
    glDisable(GL_CULL_FACE);
    DrawEffects();
    // `glClear` leaves depth alone while the mask is off, so the next camera's clear depends on
    // this.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldPainter::LookThrough(const Camera& camera) {
    const glm::mat3 axes = glm::mat3_cast(camera.Owner().Rotation());
    _viewpoint = {camera.Owner().Position(), axes[0], axes[1], axes[2]};
    _viewProjection = camera.ViewProjection();
    for (int axis = 0; axis < 3; ++axis) {
        // Each plane comes from a clip-space limit: x >= -w is row 3 plus row 0, and x <= w is row
        // 3 minus row 0. A point is inside when its product with the plane is not negative. The
        // planes are not normalised, which is enough for testing the sign.
        _frustum[axis] = glm::row(_viewProjection, 3) + glm::row(_viewProjection, axis);
        _frustum[axis + 3] = glm::row(_viewProjection, 3) - glm::row(_viewProjection, axis);
    }

    _atmosphere = {};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& environment : Roster<Environment>::Members()) {
        const float distance = glm::distance(environment->Owner().Position(), _viewpoint.position);
        // Only environments on layers that the camera shows count, and of two equally near the
        // first stays. With none, the default atmosphere set above holds.
        if (distance >= nearest || !Contains(camera.cullingMask, environment->Owner().GetLayer())) continue;
        nearest = distance;
        _atmosphere = *environment;
    }
}

bool WorldPainter::Sees(Vec3 centre, Vec3 reach) const {
    return reach != Vec3(0) && std::ranges::all_of(_frustum, [&](const Vec4& plane) {
               // Tests the corner that lies farthest to the plane's inner side. For the plane (1,
               // 0, 0, 5), a box at x = -6 reaching 2 gives -1 + 2 = 1 and is kept. A box outside
               // near a corner of the frustum may pass too, which costs only its drawing.
               return glm::dot(plane, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
           });
}

void WorldPainter::CollectMeshes(const ModelRenderer& renderer) {
    if (renderer.tint.a <= 0 || renderer.Owner().WorldScale() == Vec3(0)) return;
    for (std::size_t index = 0; index < renderer.PartNodes().size(); ++index) CollectPart(renderer, index);
}

void WorldPainter::CollectPart(const ModelRenderer& renderer, std::size_t index) {
    const Model::Part& part = renderer.GetModel()->parts[index];
    const auto& nodes = renderer.PartNodes();
    // A part's node may be gone or switched off while the rest of the model is still shown.
    if (part.meshes.empty() || !nodes[index] || !nodes[index]->IsActiveInHierarchy()) return;

    // Items remember an index and not a pointer, because `_joints` may move as it grows. The span
    // below is taken after the loop for the same reason.
    const std::size_t firstJoint = _joints.size();
    for (std::size_t joint = 0; joint < part.skin.joints.size(); ++joint) {
        const Ref<Node>& bone = nodes[part.skin.joints[joint]];
        // Matrices already added for this part stay behind unused, as no item refers to them.
        if (!bone) return;
        // Takes a vertex from the pose in which the mesh was bound into the bone's space, and from
        // there into the world.
        _joints.push_back(bone->LocalToWorld() * part.skin.inverseBind[joint]);
    }
    const auto joints = std::span(_joints).subspan(firstJoint);
    const Mat4& toWorld = nodes[index]->LocalToWorld();
    for (const auto& mesh : part.meshes) {
        const Box box = joints.empty() ? BoxAround(*mesh, toWorld) : BoxAround(*mesh, joints);
        if (!Sees(box.centre, box.reach)) continue;
        const Material& material = renderer.material ? *renderer.material : *mesh->material;
        // A tint below full alpha makes even a solid material blend, and so puts it among the
        // meshes sorted from the back.
        _items.push_back({mesh.get(), &material, renderer.tint, toWorld, firstJoint, joints.size(),
                          glm::distance(box.centre, _viewpoint.position), material.Blends() || renderer.tint.a < 1});
    }
}

void WorldPainter::CollectEffects(LayerMask layers) {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    // Light is added last, where its order does not matter and so its runs are long.
    for (const bool additive : {false, true}) {
        for (const auto& effect : Roster<Effect>::Members()) {
            if (!effect->inWorld || !Contains(layers, effect->Owner().GetLayer())) continue;
            const Material& material = effect->DrawMaterial();
            if ((material.shader == Material::Shader::Additive) != additive) continue;

            // The extent of an effect is known only once it has appended its triangles, so they
            // are added first and cut off again below if they are out of sight.
            const std::size_t firstVertex = _vertices.size(), firstIndex = _indices.size();
            effect->AppendTriangles(_viewpoint, _vertices, _indices);
            if (_indices.size() == firstIndex) continue;
            Vec3 min = _vertices.back().position, max = min;
            for (const FlatVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
                min = glm::min(min, vertex.position);
                max = glm::max(max, vertex.position);
            }
            if (!Sees((min + max) / 2.0f, (max - min) / 2.0f)) {
                _vertices.resize(firstVertex);
                _indices.resize(firstIndex);
                continue;
            }
            // An effect like the one before it lengthens that run: 6 indices and then 12 make a
            // single draw of 18. This works because cutting off unseen effects leaves the indices
            // of a run without gaps.
            if (_runs.empty() || !DrawAlike(*_runs.back().material, material)) _runs.push_back({&material, firstIndex});
            _runs.back().indexCount += _indices.size() - firstIndex;
        }
    }
}

void WorldPainter::DrawBackdrop(const Camera& camera) {
    const bool hasSky = _atmosphere.skyTop.a > 0;
    const Color ground = hasSky ? _atmosphere.skyBottom : camera.background;
    // The colour is multiplied by its alpha, as everywhere on the GPU. The window is always
    // opaque; only a texture keeps the background's alpha.
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, camera.targetTexture ? ground.a : 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!hasSky) return;

    // From a share of the height to clip space: 0.25 becomes -0.5. Below this line the cleared
    // colour shows, which equals the lower edge of the gradient.
    const float horizon = _atmosphere.skyHorizon * 2 - 1;
    const auto low = ToBytes(ground), high = ToBytes(_atmosphere.skyTop);
    const FlatVertex corners[] = {
        {{-1, horizon, 0}, {}, low}, {{1, horizon, 0}, {}, low}, {{1, 1, 0}, {}, high}, {{-1, 1, 0}, {}, high}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    GpuMesh::Ensure(_sky);
    _sky->Upload(corners, indices);
    glDisable(GL_BLEND);
    // The corners are in clip space already, hence the identity matrix.
    Service<Gpu>().Use(Material(), nullptr, Mat4(1));
    _sky->Draw(0, std::size(indices));
}

void WorldPainter::DrawMesh(const Item& item) {
    const Material& material = *item.material;
    Switch(GL_BLEND, item.blends);
    Switch(GL_CULL_FACE, !material.doubleSided);
    // A solid mesh that is fading still hides its own far side.
    glDepthMask(!material.Blends());
    // Mirroring by a negative scale reverses the winding, and culling would then remove the near
    // side.
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CW : GL_CCW);

    const unsigned features = Program::kWorld | (item.jointCount > 0 ? Program::kSkinned : 0u);
    // Comes before the uniforms, which OpenGL writes to the program in use.
    const Program& program = Service<Gpu>().Use(material, nullptr, _viewProjection, features, item.tint);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &item.toWorld[0][0]);
    if (item.jointCount > 0) {
        glUniformMatrix4fv(program.joints, static_cast<GLsizei>(item.jointCount), GL_FALSE,
                           &_joints[item.firstJoint][0][0]);
    }
    const float fogLength = _atmosphere.fogEnd - _atmosphere.fogStart;
    const Vec3 toLight = -glm::normalize(_atmosphere.lightDirection);
    glUniform3fv(program.eye, 1, &_viewpoint.position[0]);
    // The shader multiplies by one over the length: fog from 10 to 60 gives 0.02, so a point at 35
    // is half fogged. A length of 0 or less gives 0 and no fog.
    glUniform2f(program.fogRange, _atmosphere.fogStart, fogLength > 0 ? 1 / fogLength : 0);
    glUniform3fv(program.toLight, 1, &toLight[0]);
    SetColor(program.fogColor, _atmosphere.fogColor);
    SetColor(program.keyColor, _atmosphere.keyColor);
    SetColor(program.fillColor, _atmosphere.fillColor);

    const Mesh& mesh = *item.mesh;
    // Uploaded once and shared by every item that uses the mesh. Nothing here compares revisions,
    // so later changes to its vertices would not be sent.
    if (GpuMesh::Ensure(mesh.uploaded)) mesh.uploaded->Upload(mesh.vertices, mesh.indices);
    mesh.uploaded->Draw(0, mesh.indices.size());
}

void WorldPainter::DrawEffects() {
    if (_runs.empty()) return;
    GpuMesh::Ensure(_effects);
    _effects->Upload(_vertices, _indices);
    glEnable(GL_BLEND);
    // Effects are still hidden by meshes in front of them, as the depth test stays on, but they
    // write no depth and so do not cut holes in one another.
    glDepthMask(GL_FALSE);
    for (const Run& run : _runs) {
        Service<Gpu>().Use(*run.material, nullptr, _viewProjection);
        _effects->Draw(run.firstIndex, run.indexCount);
    }
}

}  // namespace Yoln::Engine
