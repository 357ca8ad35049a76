/*
 * Builds the mesh of a sprite that holds only part of a symmetric picture. `OnPopulateMesh` picks
 * a builder by image type, and the builders ask `MirroredAxes` where the texture has to run back.
 * The sliced and tiled builders also take their borders from `AdjustedBorders`. Drawn positions
 * are in the node's local units, so pixel measures of the sprite are first divided by
 * `pixelsPerUnit` or by the sprite's size.
 */
#include "ui/widgets/ImageMirror.h"

namespace Yoln {

namespace {

// A quad takes four vertices, so 16250 quads make 65000 vertices.
constexpr float kMostQuads = 65000 / 4.0f;

/// A stretch of one axis: where it is drawn and the texture coordinates at its ends.
struct Span {
    float from, to, uvFrom, uvTo;
};

Vec2 NearSides(Insets insets) {
    return {insets.left, insets.bottom};
}

Vec2 FarSides(Insets insets) {
    return {insets.right, insets.top};
}

void AddQuad(GraphicMesh& mesh, Span x, Span y, Color color) {
    mesh.AddQuad({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, color);
}

/// Tiles that cover `whole`, the last one cut off. With `mirrored`, every other one runs backwards.
std::vector<Span> Tiles(Span whole, float length, int count, bool mirrored) {
    std::vector<Span> tiles;
    for (int i = 0; i < count; ++i) {
        const float from = whole.from + static_cast<float>(i) * length;
        const float to = std::min(from + length, whole.to);
        const bool backwards = mirrored && i % 2 == 1;
        const float start = backwards ? whole.uvTo : whole.uvFrom;
        const float end = backwards ? whole.uvFrom : whole.uvTo;
        // A cut tile gets the same share of the texture. Over 0 to 250 with length 100, the third
        // tile runs from 200 to 250 and ends at half of the texture range, so nothing is squeezed.
        tiles.push_back({from, to, start, glm::mix(start, end, (to - from) / length)});
    }
    return tiles;
}

/// Fewer, larger tiles when `counts` would make too large a mesh.
std::optional<Vec2> CappedCounts(Vec2 counts, bool bordered, bool filled) {
    const float rim = bordered ? 2 : 0;
    const Vec2 cells = filled ? counts + rim : counts;
    // Without the centre only the rim counts: two rows, two columns and four corners. With it, 200
    // by 100 bordered tiles make 202 * 102 = 20604 quads, which is over the limit.
    if ((filled ? cells.x * cells.y : (cells.x + cells.y + 2) * 2) <= kMostQuads) return std::nullopt;
    const float ratio = cells.x / cells.y;
    const float across = filled ? std::sqrt(kMostQuads / ratio) : (kMostQuads - 4) / ((ratio + 1) * 2);
    return glm::max(glm::floor(Vec2(across, across * ratio) - (filled ? rim : 0)), 1.0f);
}

}  // namespace

void ImageMirror::Describe(Fields<ImageMirror>& fields) {
    fields.Inherit<Image>()
        .Add("m_mirrorType", &ImageMirror::m_mirrorType, {"Horizontal", "Vertical", "Quarter"})
        .Add("fillCenter", &ImageMirror::fillCenter);
}

void ImageMirror::SetMirrorType(MirrorType type) {
    // Setting the same type again costs no rebuild.
    if (std::exchange(m_mirrorType, type) != type) MarkMeshStale();
}

void ImageMirror::SetNativeSize() {
    if (!GetSprite()) return;
    // Collapses the anchors to one point, because the size delta is the full size only when the
    // anchors do not stretch.
    Owner().SetAnchor(Owner().AnchorMin());
    // A mirrored axis counts twice: a 100 by 50 sprite at one pixel per unit gives 200 by 50 for
    // `Horizontal` and 200 by 100 for `Quarter`.
    Owner().SetSizeDelta(GetSprite()->Size() / GetSprite()->pixelsPerUnit * (1.0f + Vec2(MirroredAxes())));
}

void ImageMirror::OnPopulateMesh(GraphicMesh& mesh) {
    if (!GetSprite()) return Image::BuildMesh(mesh);
    // The builders divide by the sprite's size, so an empty sprite must stop here.
    if (GetSprite()->Size().x <= 0 || GetSprite()->Size().y <= 0) return;
    switch (GetType()) {
        case Type::Simple: return AddSimple(mesh, PreservesAspect());
        case Type::Auto:
        // With no border there is nothing to keep unstretched, so the plain grid does the job.
        case Type::Sliced: return GetSprite()->border == Insets() ? AddSimple(mesh, false) : AddSliced(mesh);
        case Type::Tiled: return AddTiled(mesh);
        case Type::Filled: return;
    }
}

glm::bvec2 ImageMirror::MirroredAxes() const {
    return {m_mirrorType != MirrorType::Vertical, m_mirrorType != MirrorType::Horizontal};
}

std::pair<Vec2, Vec2> ImageMirror::AdjustedBorders() const {
    const Sprite& sprite = *GetSprite();
    const Vec2 near = NearSides(sprite.border) / sprite.pixelsPerUnit;
    const Vec2 far = FarSides(sprite.border) / sprite.pixelsPerUnit;
    // On a mirrored axis the far border is a copy of the near one, so the near border is needed
    // twice and the sprite's own far border does not count.
    const Vec2 needed = near + glm::mix(far, near, MirroredAxes());
    Vec2 shrink(1);
    for (int axis = 0; axis < 2; ++axis) {
        // Borders that need 40 units on a side of 30 are scaled by 0.75 and just meet; borders
        // that fit keep their size. The check for zero avoids a division by zero.
        if (needed[axis] > 0) shrink[axis] = std::min(Owner().Size()[axis] / needed[axis], 1.0f);
    }
    return {near * shrink, far * shrink};
}

void ImageMirror::AddSimple(GraphicMesh& mesh, bool preserveAspect) const {
    const Sprite& sprite = *GetSprite();
    Vec2 size = Owner().Size();
    if (preserveAspect) size = sprite.Size() * std::min(size.x / sprite.Size().x, size.y / sprite.Size().y);
    // Places the pivot at the local origin.
    const Vec2 origin = -size * Owner().Pivot();
    // Padding is the transparent rim trimmed off the sprite. It is taken as a share of the
    // sprite's size, so it stretches along with the image.
    const Rect drawn{origin + size * NearSides(sprite.padding) / sprite.Size(),
                     origin + size * (1.0f - FarSides(sprite.padding) / sprite.Size())};

    // A grid of shared vertices, with a third line on each mirrored axis where the texture runs back again.
    const Rect uv = sprite.OuterUv();
    // One cell on a plain axis, two on a mirrored one. The remainder by 2 below then gives texture
    // ends 0, 1, 0 along the three lines, which is the mirror copy without extra vertices at the
    // fold.
    const glm::uvec2 cells = 1u + glm::uvec2(MirroredAxes());
    for (unsigned row = 0; row <= cells.y; ++row) {
        for (unsigned column = 0; column <= cells.x; ++column) {
            mesh.AddVertex(glm::mix(drawn.min, drawn.max, Vec2(column, row) / Vec2(cells)),
                           glm::mix(uv.min, uv.max, Vec2(column % 2, row % 2)), GetColor());
            // The first row and column have no cell behind them; every later vertex closes the
            // cell whose other three corners are already in the mesh.
            if (row == 0 || column == 0) continue;
            // Indices count from the mesh's first vertex, so the mesh must be empty on entry. With
            // two columns of cells, the vertex at row 1, column 1 is number 4, and its cell uses
            // 0, 3, 4 and 4, 1, 0.
            const unsigned top = row * (cells.x + 1) + column;
            const unsigned bottom = top - cells.x - 1;
            mesh.indices.insert(mesh.indices.end(), {bottom - 1, top - 1, top, top, bottom, bottom - 1});
        }
    }
}

void ImageMirror::AddSliced(GraphicMesh& mesh) const {
    const Sprite& sprite = *GetSprite();
    const Rect rect = Owner().LocalRect();
    const Vec2 border = AdjustedBorders().first;
    const Vec2 padding = NearSides(sprite.padding) / sprite.pixelsPerUnit;
    const std::array lines{rect.min + padding, rect.min + border, rect.max - (border - padding),
                           rect.max - FarSides(sprite.padding) / sprite.pixelsPerUnit};
    const Rect outer = sprite.OuterUv();
    const Rect inner = sprite.InnerUv();
    // On a mirrored axis the coordinates run outer, inner, inner, outer, all from the near side.
    // The far border is thus the near one reversed, and the middle stretches the single texture
    // line at the inner edge.
    const std::array uvs{outer.min, inner.min, glm::mix(inner.max, inner.min, MirroredAxes()),
                         glm::mix(outer.max, outer.min, MirroredAxes())};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!fillCenter && i == 1 && j == 1) continue;
            AddQuad(mesh, {lines[i].x, lines[i + 1].x, uvs[i].x, uvs[i + 1].x},
                    {lines[j].y, lines[j + 1].y, uvs[j].y, uvs[j + 1].y}, GetColor());
        }
    }
}

void ImageMirror::AddTiled(GraphicMesh& mesh) const {
    const Sprite& sprite = *GetSprite();
    const Rect rect = Owner().LocalRect();
    const auto [near, far] = AdjustedBorders();
    const Rect middle{rect.min + near, rect.max - far};
    const Vec2 span = glm::max(middle.Size(), 0.0f);
    Vec2 tile = (sprite.Size() - NearSides(sprite.border) - FarSides(sprite.border)) / sprite.pixelsPerUnit;
    // A sprite whose borders leave no middle has no tile size, so one tile is stretched over the
    // whole span instead.
    tile = glm::mix(span, tile, glm::greaterThan(tile, Vec2(0)));
    const Rect outer = sprite.OuterUv();
    const Rect inner = sprite.InnerUv();
    const bool bordered = sprite.border != Insets();
    if (!bordered && !fillCenter) return;
    // A repeating texture can tile by itself, so one quad with coordinates beyond the texture is
    // enough. A packed sprite cannot do this, as the wrap would run over the whole atlas.
    if (!bordered && !sprite.packed && sprite.texture && sprite.texture->wrap == Texture::Wrap::Repeat) {
        return mesh.AddQuad(middle, {inner.min * span / tile, inner.max * span / tile}, GetColor());
    }

    // An axis without room gets no tiles. The choice by flag also discards the undefined quotient
    // when span and tile are both 0.
    Vec2 counts = glm::mix(Vec2(0), glm::ceil(span / tile), glm::greaterThan(span, Vec2(0)));
    if (const auto capped = CappedCounts(glm::max(counts, 1.0f), bordered, fillCenter)) {
        counts = glm::mix(Vec2(0), *capped, glm::greaterThan(span, Vec2(0)));
        // The capped tiles are enlarged to fill the span exactly, so none is cut off. The lambdas
        // below hold references and must run after this.
        tile = span / *capped;
    }
    const auto tiles = [&](int axis, bool mirrored) {
        return Tiles({middle.min[axis], middle.max[axis], inner.min[axis], inner.max[axis]}, tile[axis],
                     static_cast<int>(counts[axis]), mirrored);
    };
    const auto edges = [&](int axis) {
        return std::vector<Span>{{rect.min[axis], middle.min[axis], outer.min[axis], inner.min[axis]},
                                 {middle.max[axis], rect.max[axis], inner.max[axis], outer.max[axis]}};
    };
    const auto addGrid = [&](const std::vector<Span>& columns, const std::vector<Span>& rows) {
        for (const Span& row : rows) {
            for (const Span& column : columns) AddQuad(mesh, column, row, GetColor());
        }
    };
    // Only the centre tiles alternate direction; the border strips below repeat the same way
    // round.
    if (fillCenter) addGrid(tiles(0, MirroredAxes().x), tiles(1, MirroredAxes().y));
    if (!bordered) return;
    // The side columns come first, then the bottom and top rows, then the four corners.
    addGrid(edges(0), tiles(1, false));
    addGrid(tiles(0, false), edges(1));
    addGrid(edges(0), edges(1));
}

}  // namespace Yoln
