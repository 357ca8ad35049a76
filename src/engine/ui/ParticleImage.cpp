/*
 * Draws a particle system as a UI mesh: LateUpdate marks the mesh stale while particles play, and
 * BuildMesh then takes their triangles from world space into the node's own.
 */
#include "engine/ui/ParticleImage.h"

namespace Yoln::Engine {

void ParticleImage::OnCreate() {
    Graphic::OnCreate();
    raycastTarget = false;
    _system = Owner().Get<ParticleSystem>();
    _system->inWorld = false;
    // Read just this once, so a later change of additive does not change the material here.
    if (_system->additive) SetMaterial(Material::Create(Material::Shader::Additive));
}

void ParticleImage::LateUpdate() {
    // Once more after the last particle has gone, to take it off the screen.
    const bool showing = _system && _system->IsPlaying();
    // The exchange has to come first, as it must run every frame to remember the last state.
    if (std::exchange(_showing, showing) || showing) MarkMeshStale();
}

void ParticleImage::BuildMesh(GraphicMesh& mesh) {
    const Mat4& toWorld = Owner().LocalToWorld();
    // A node scaled to zero on some axis has no inverse, so it adds no particles.
    if (!_system || !std::isnormal(glm::determinant(toWorld))) return;
    const glm::mat3 axes = glm::mat3_cast(Owner().Rotation());
    _system->AppendTriangles({Owner().Position(), axes[0], axes[1], axes[2]}, mesh.vertices, mesh.indices);
    const Mat4 toLocal = glm::inverse(toWorld);
    for (FlatVertex& vertex : mesh.vertices) vertex.position = {Vec2(toLocal * Vec4(vertex.position, 1)), 0};
}

TexturePtr ParticleImage::MainTexture() const {
    return _system ? _system->DrawMaterial().main.texture : nullptr;
}

}  // namespace Yoln::Engine
