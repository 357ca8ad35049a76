#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"

namespace Yoln::Engine {

/// The triangles of one graphic, in its node's space.
struct GraphicMesh {
    void AddQuad(Rect where, Rect uv, Color color);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Something drawn in its node's rectangle. Fields: color, raycastTarget, maskable, material.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const;
    void SetColor(Color color);
    /// The colour's alpha.
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// A second opacity, for this graphic alone, that leaves the colour as it is.
    float RendererAlpha() const;
    void SetRendererAlpha(float alpha);
    const MaterialPtr& GetMaterial() const;
    /// Null restores the ordinary one.
    void SetMaterial(MaterialPtr material);

    /// Whether it stops the pointer, however transparent. On by default, except for texts.
    bool raycastTarget = true;

protected:
    /// Called only after `MarkMeshStale` or a change of size.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    virtual TexturePtr MainTexture() const = 0;
    void MarkMeshStale();
};

}  // namespace Yoln::Engine
