/*
 * Paints the built-in stamps into one strip of square cells and tells where each lies in it. The
 * strip is drawn pixel by pixel when it is first asked for and shared from then on. Painting and
 * `StampUv` must agree on the cell count and the margin, or effects would show cut or neighbouring
 * shapes. Effects are on the roster while they are enabled.
 */
#include "engine/render/Effect.h"

#include <algorithm>

#include "engine/scene/Roster.h"

namespace Yoln::Engine {
namespace {

// `Cross` has to stay the last stamp, as the count comes from it: 7 + 1 = 8 cells, a strip of 1024
// by 128 pixels.
constexpr int kStampCount = static_cast<int>(Stamp::Cross) + 1;
constexpr int kStampSide = 128;
/// A stamp's square runs from -1 to 1; its cell is this much wider, so that mipmaps do not mix neighbours.
constexpr float kCellMargin = 1.125f;

/// 1 inside a shape and 0 outside, from the distance to its outline.
float Edge(float distance, float softness = 0.04f) {
    // The soft rim lies wholly inside the outline: with a softness of 0.04, a distance of -0.02
    // gives 0.5 and 0 gives nothing.
    return 1 - glm::smoothstep(-softness, 0.0f, distance);
}

// May exceed 1, as at the middle of `Glow` with 1.2; `ToBytes` cuts that off.
float Coverage(Stamp stamp, Vec2 point) {
    const Vec2 folded = glm::abs(point);
    const float radius = glm::length(point);
    const float glow = std::max(0.0f, 1 - radius);
    switch (stamp) {
        case Stamp::Glow: return glow * glow * (2.2f - glow);
        case Stamp::Disc: return Edge(radius - 1);
        case Stamp::Ring: return Edge(radius - 1, 0.06f) * std::pow(glm::smoothstep(0.55f, 0.93f, radius), 2.0f);
        case Stamp::Star: return Edge(std::sqrt(folded.x) + std::sqrt(folded.y) - 1.05f, 0.15f) + glow * glow * 0.5f;
        case Stamp::Square: return Edge(std::max(folded.x, folded.y) - 1);
        case Stamp::Diamond: return Edge(folded.x * 2 + folded.y - 1, 0.08f);
        case Stamp::Smoke: return Edge(radius - 0.9f - 0.08f * std::sin(5 * std::atan2(point.y, point.x)), 0.55f);
        case Stamp::Cross:
            return Edge(std::max(std::max(folded.x, folded.y) - 1, std::min(folded.x, folded.y) - 0.34f));
    }
    return 0;
}

TexturePtr DrawStamps() {
    Picture picture{{kStampSide * kStampCount, kStampSide}};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // Samples at pixel centres: the first pixel of a cell is at (0.5 / 64 - 1) * 1.125,
            // about -1.116, which is in the margin.
            const Vec2 point = ((Vec2(x % kStampSide, y) + 0.5f) * (2.0f / kStampSide) - 1.0f) * kCellMargin;
            const auto white = ToBytes({1, 1, 1, Coverage(static_cast<Stamp>(x / kStampSide), point)});
            picture.rgba.insert(picture.rgba.end(), {white.r, white.g, white.b, white.a});
        }
    }
    return Texture::FromPicture(std::move(picture));
}

}  // namespace

const TexturePtr& StampTexture() {
    static const TexturePtr texture = DrawStamps();
    return texture;
}

Rect StampUv(Stamp stamp) {
    const Vec2 cell(1.0f / kStampCount, 1);
    const Vec2 centre = Vec2(static_cast<float>(stamp) + 0.5f, 0.5f) * cell;
    // Leaves the margin out: `Ring`, centred at 0.3125, spans about 0.257 to 0.368 across.
    return {centre - cell / (2 * kCellMargin), centre + cell / (2 * kCellMargin)};
}

void Effect::OnEnable() {
    Roster<Effect>::Join(*this);
}

void Effect::OnDisable() {
    Roster<Effect>::Leave(*this);
}

void Effect::AppendQuad(std::vector<std::uint32_t>& indices, std::size_t firstVertex) {
    // Both triangles wind the same way. `firstVertex` is the index of the quad's first vertex in
    // the whole list.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(firstVertex + corner);
}

}  // namespace Yoln::Engine
