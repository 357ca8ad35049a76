/*
 * Draws a sprite as a fan of triangles that fills a rounded rectangle, with the picture zoomed and
 * shifted inside that outline. The setters store a value and mark the mesh stale; BuildMesh then
 * derives the outline and the texture coordinates together from the stored fields.
 */
#include "ui/widgets/UVImage.h"

#include <numbers>

namespace Yoln {

namespace {

constexpr int kStepsPerCorner = 8;

}  // namespace

void UVImage::Describe(Fields<UVImage>& fields) {
    fields.Inherit<Image>()
        .Add("scale", &UVImage::scale)
        .Add("paddingTopLeft", &UVImage::paddingTopLeft)
        .Add("cornerRadius", &UVImage::cornerRadius);
}

void UVImage::SetScale(float zoom) {
    scale = zoom;
    MarkMeshStale();
}

void UVImage::SetPaddingTopLeft(Vec2 padding) {
    paddingTopLeft = padding;
    MarkMeshStale();
}

void UVImage::BuildMesh(GraphicMesh& mesh) {
    const Rect rect = Owner().LocalRect();
    const Vec2 size = rect.Size();
    // An empty rectangle or a zero scale would divide by zero below, so the plain image's mesh
    // stands in.
    if (!GetSprite() || size.x <= 0 || size.y <= 0 || scale <= 0) return Image::BuildMesh(mesh);

    const Rect uv = GetSprite()->OuterUv();
    const Vec2 shift = Vec2(paddingTopLeft.x, -paddingTopLeft.y) / GetSprite()->Size();
    // At scale 2 without a shift, the right edge gives 0.5 / 2 + 0.5 = 0.75, so only the middle
    // half of the sprite shows.
    const auto add = [&](Vec2 point) {
        // Clamped, so that the neighbours in the atlas never show.
        const Vec2 share = glm::clamp((point - rect.Center()) / size / scale + 0.5f - shift, 0.0f, 1.0f);
        mesh.AddVertex(point, glm::mix(uv.min, uv.max, share), GetColor());
    };

    add(rect.Center());
    const float radius = std::min(cornerRadius, std::min(size.x, size.y) / 2);
    const Vec2 reach = size / 2.0f - radius;
    const std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float quarters = static_cast<float>(corner) + static_cast<float>(step) / kStepsPerCorner;
            const float angle = quarters * std::numbers::pi_v<float> / 2;
            add(rect.Center() + corners[corner] * reach + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    constexpr std::uint32_t kRim = 4 * (kStepsPerCorner + 1);
    // Vertex 0 is the centre. i % 36 + 1 turns 36 into 1, which closes the fan.
    for (std::uint32_t i = 1; i <= kRim; ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i % kRim + 1});
}

}  // namespace Yoln
