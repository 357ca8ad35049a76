#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"

namespace Yoln::Engine {

/// The triangles of one graphic, in its node's space.
struct GraphicMesh {
    void AddVertex(Vec2 where, Vec2 uv, Color color) { vertices.push_back({Vec3(where, 0), uv, ToBytes(color)}); }
    void AddQuad(Rect where, Rect uv, Color color);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Asks for the node's origin to be drawn on a whole pixel.
    bool pixelAligned = false;
};

/// Something drawn in its node's rectangle. Fields: color, raycastTarget, material.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// The colour's alpha.
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// A second opacity, for this graphic alone, that leaves the colour as it is.
    void SetRendererAlpha(float alpha);
    const MaterialPtr& GetMaterial() const { return _material; }
    /// Null restores the ordinary one.
    void SetMaterial(MaterialPtr material);

    /// What it asks of a layout along that axis (0 is x), if anything.
    virtual std::optional<float> PreferredLength(int /*axis*/) const { return std::nullopt; }

    /// Whether it stops the pointer, however transparent. On by default, except for texts.
    bool raycastTarget = true;

protected:
    /// Fills an empty mesh, in the graphic's colour. Called only after `MarkMeshStale` or a change of colour or size.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    virtual TexturePtr MainTexture() const = 0;
    void MarkMeshStale();
    /// Before each draw: pixels to one unit of the canvas, and to one unit of this node.
    virtual void OnPixelScale(float /*canvas*/, float /*own*/) {}

private:
    friend class CanvasBatcher;

    void RefreshMesh();

    Color _color;
    float _rendererAlpha = 1;
    MaterialPtr _material;

    GraphicMesh _mesh;
    bool _meshStale = true;
    Rect _meshBuiltFor;
    Rect _meshBounds;
};

}  // namespace Yoln::Engine
