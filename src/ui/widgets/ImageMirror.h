#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace Yoln {

/// An image whose sprite holds half or a quarter of a symmetric picture; the rest is drawn as mirror copies.
/// The filled type draws nothing.
class ImageMirror final : public Image {
public:
    enum class MirrorType {
        Horizontal,  ///< the sprite is the left half
        Vertical,    ///< the bottom half
        Quarter,     ///< the bottom left quarter
    };

    static void Describe(Fields<ImageMirror>& fields);

    MirrorType mirrorType() const { return m_mirrorType; }
    void SetMirrorType(MirrorType type);
    /// The size of the whole picture.
    void SetNativeSize() override;
    void OnPopulateMesh(GraphicMesh& mesh);

    bool fillCenter = true;

private:
    void BuildMesh(GraphicMesh& mesh) override { OnPopulateMesh(mesh); }
    glm::bvec2 MirroredAxes() const;
    /// The near and far borders in units, shrunk where they would overlap.
    std::pair<Vec2, Vec2> AdjustedBorders() const;
    void AddSimple(GraphicMesh& mesh, bool preserveAspect) const;
    void AddSliced(GraphicMesh& mesh) const;
    void AddTiled(GraphicMesh& mesh) const;

    MirrorType m_mirrorType = MirrorType::Horizontal;
};

}  // namespace Yoln
