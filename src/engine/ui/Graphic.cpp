/*
 * Caches the triangles of a graphic and rebuilds them on demand. A new colour sets the stale flag
 * through `MarkMeshStale`, while a new renderer alpha or material reports a changed look and
 * leaves the triangles alone. `RefreshMesh` then calls the derived `BuildMesh` if the flag is set
 * or the node's rectangle differs from the last build.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Rects.h"

namespace Yoln::Engine {

void GraphicMesh::AddQuad(Rect where, Rect uv, Color color) {
    // Indices count from the vertices already there, so several quads can share one mesh.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::u8vec4 bytes = ToBytes(color);
    vertices.push_back({{where.min, 0}, uv.min, bytes});
    vertices.push_back({{where.min.x, where.max.y, 0}, {uv.min.x, uv.max.y}, bytes});
    vertices.push_back({{where.max, 0}, uv.max, bytes});
    vertices.push_back({{where.max.x, where.min.y, 0}, {uv.max.x, uv.min.y}, bytes});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color)
        .Add("raycastTarget", &Graphic::raycastTarget)
        .Add("material", &Graphic::_material);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) MarkMeshStale();
}

void Graphic::SetRendererAlpha(float alpha) {
    if (std::exchange(_rendererAlpha, alpha) != alpha) Owner().MarkChanged(Change::Look);
}

void Graphic::SetMaterial(MaterialPtr material) {
    if (std::exchange(_material, material) != material) Owner().MarkChanged(Change::Look);
}

void Graphic::MarkMeshStale() {
    _meshStale = true;
    Owner().MarkChanged(Change::Look);
}

void Graphic::RefreshMesh() {
    const Rect rect = Owner().LocalRect();
    // The exchange stands first so that the flag is cleared even when the rectangle has changed as
    // well.
    if (!std::exchange(_meshStale, false) && rect == _meshBuiltFor) return;
    _meshBuiltFor = rect;
    _mesh.vertices.clear();
    _mesh.indices.clear();
    BuildMesh(_mesh);
    // Starts inside out, so that the first vertex sets both corners; an empty mesh keeps this
    // inverted box.
    _meshBounds = {Vec2(INFINITY), Vec2(-INFINITY)};
    for (const FlatVertex& vertex : _mesh.vertices)
        _meshBounds = Union(_meshBounds, {vertex.position, vertex.position});
}

}  // namespace Yoln::Engine
