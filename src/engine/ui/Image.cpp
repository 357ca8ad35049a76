/*
 * Turns a sprite, a texture or a plain colour into quads or a fan of triangles. `Image::BuildMesh`
 * first lets `GetSprite` resolve the slot, then chooses filled, tiled, sliced or plain drawing;
 * `AddFilled` and `PictureRect` read the slot directly and count on that order. Setters mark the
 * mesh stale when a value really changes, and a new sprite can mark the layout too, because a
 * sprite's size feeds `PreferredLength`. `RawImage` takes a shorter path: one quad with a free uv
 * rectangle.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/ui/Rects.h"

namespace Yoln::Engine {
namespace {

constexpr Rect kWhole{Vec2(0), Vec2(1)};
// Bounds a tiled image to 64 * 64 = 4096 quads, however small its sprite.
constexpr float kMostTilesPerSide = 64;
/// Where a radial fill starts, in turns anticlockwise from the right.
constexpr float kTopTurn = 0.25f;

bool HasBorder(const SpritePtr& sprite) {
    return sprite && sprite->border != Insets{};
}

Rect UvOf(const SpritePtr& sprite) {
    return sprite ? sprite->OuterUv() : kWhole;
}

Vec2 NativeSize(const Sprite& sprite) {
    return sprite.Size() / sprite.pixelsPerUnit;
}

// Cuts the rectangle into three columns and three rows at the borders. Corners keep their size,
// edges stretch one way and the middle stretches both ways.
void AddSliced(GraphicMesh& mesh, const Sprite& sprite, Rect where, Color color) {
    if (IsEmpty(where)) return;
    const Vec2 low = Vec2(sprite.border.left, sprite.border.bottom) / sprite.pixelsPerUnit;
    const Vec2 high = Vec2(sprite.border.right, sprite.border.top) / sprite.pixelsPerUnit;
    // Borders that do not fit shrink on both axes together, which keeps round corners round.
    const Vec2 room = where.Size() / glm::max(low + high, where.Size());
    // Never above 1, so borders do not grow. With borders of 30 and 30 in a width of 40, room.x is
    // 40 / 60 and each border becomes 20, which leaves no width for the middle column.
    const float shrink = std::min(room.x, room.y);

    const Rect outer = sprite.OuterUv();
    const Rect inner = sprite.InnerUv();
    const std::array at{where.min, where.min + low * shrink, where.max - high * shrink, where.max};
    const std::array uv{outer.min, inner.min, inner.max, outer.max};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            // A side without a border, or a middle squeezed to nothing, gives cells without area.
            if (!IsEmpty(cell)) mesh.AddQuad(cell, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

void AddTiled(GraphicMesh& mesh, const Sprite& sprite, Rect where, Color color) {
    if (IsEmpty(where)) return;
    // Tiles grow on an axis that would need too many: a tile of 10 across 1000 becomes 1000 / 64 =
    // 15.625.
    const Vec2 tile = glm::max(NativeSize(sprite), where.Size() / kMostTilesPerSide);
    const glm::ivec2 count = glm::ceil(where.Size() / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = where.min + tile * Vec2(x, y);
            // The last tile of a row or column is cut off, not squeezed. A width of 250 with tiles
            // of 100 gives three, the last 50 wide and showing the left half of the sprite.
            const Rect cell{corner, glm::min(corner + tile, where.max)};
            mesh.AddQuad(cell, PartOf(sprite.OuterUv(), {Vec2(0), cell.Size() / tile}), color);
        }
    }
}

/// A fan around the middle. Angles are in turns, anticlockwise from the right; `from` is a whole number of quarters.
void AddSector(GraphicMesh& mesh, Rect where, Rect uv, float from, float sweep, Color color) {
    // Takes a place as a fraction of the rectangle, so that position and uv stay in step.
    const auto addVertex = [&](Vec2 fraction) {
        mesh.AddVertex(glm::mix(where.min, where.max, fraction), glm::mix(uv.min, uv.max, fraction), color);
    };
    const auto addOnEdge = [&](float swept) {
        const float angle = (from + std::copysign(swept, sweep)) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the direction from the circle out to the square.
        // An eighth of a turn gives (0.71, 0.71), then (1, 1), which is the top right corner.
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    addVertex(Vec2(0.5f));
    addOnEdge(0);
    // Seen from a whole quarter, the corners lie at odd eighths of a turn. Each one passed needs
    // its own vertex, or the fan would cut straight across it. A sweep of 0.5 passes two, giving
    // five vertices and three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < std::abs(sweep)) addOnEdge(corner);
    }
    addOnEdge(std::abs(sweep));
    // Index 0 must be the middle, so the mesh has to be empty when the sector is added.
    for (std::uint32_t i = 2; i < mesh.vertices.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
}

void GiveSize(Node& node, Vec2 size) {
    // With both anchors at one point the parent's size adds nothing, and the size delta is the
    // size itself.
    node.SetAnchor(node.AnchorMin());
    node.SetSizeDelta(size);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::_slot)
        .Add("imageType", &Image::_type, {"Auto", "Simple", "Sliced", "Tiled", "Filled"})
        .Add("fillMethod", &Image::_fillMethod, {"Horizontal", "Radial"})
        .Add("fillAmount", &Image::_fillAmount)
        .Add("preserveAspect", &Image::_preserveAspect);
}

void Image::OnEnable() {
    if (!_slot.IsWaiting()) return;
    SpriteAtlas::Request(_slot.atlas, Bind([this](const std::shared_ptr<SpriteAtlas>& atlas) {
                             // The slot may have been filled or replaced while the atlas was
                             // loading, so it is asked again before filling.
                             if (atlas && _slot.IsWaiting()) _slot.Fill(*atlas);
                             MarkMeshStale();
                             Owner().MarkChanged(Change::Layout);
                         }));
}

// Fills the slot from an atlas that is already loaded but does not request one; that is left to
// `OnEnable`.
const SpritePtr& Image::GetSprite() const {
    if (_slot.IsWaiting()) {
        if (const auto atlas = SpriteAtlas::Loaded(_slot.atlas)) _slot.Fill(*atlas);
    }
    return _slot.sprite;
}

void Image::SetSprite(SpritePtr sprite) {
    // A waiting slot is replaced even by null. Otherwise the atlas would still fill it later and
    // undo the call.
    if (!_slot.IsWaiting() && sprite == _slot.sprite) return;
    // Compared before the slot is overwritten. Going to or from no sprite counts as a change of
    // size.
    const bool sameSize = sprite && _slot.sprite && sprite->Size() == _slot.sprite->Size();
    _slot = {.sprite = std::move(sprite)};
    MarkMeshStale();
    if (!sameSize) Owner().MarkChanged(Change::Layout);
}

void Image::SetType(Type type) {
    if (std::exchange(_type, type) != type) MarkMeshStale();
}

void Image::SetFillAmount(float amount) {
    // NaN passes through a clamp and differs from itself, so it would mark the mesh stale on each
    // call.
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
    if (std::exchange(_fillAmount, amount) != amount) MarkMeshStale();
}

void Image::SetNativeSize() {
    if (const SpritePtr& sprite = GetSprite()) GiveSize(Owner(), NativeSize(*sprite));
}

// A length of 0 counts as no size given. In that case, or when a fitter asks, the answer is the
// sprite's native length.
std::optional<float> Image::PreferredLength(int axis) const {
    // An icon that was given a size keeps it within a group.
    const auto* fitter = Owner().TryGet<SizeFitter>();
    const bool unsized = Owner().Size()[axis] == 0 || (fitter && fitter->Fits(axis));
    if (!unsized || !GetSprite()) return std::nullopt;
    return NativeSize(*GetSprite())[axis];
}

TexturePtr Image::MainTexture() const {
    return _slot.sprite ? _slot.sprite->texture : nullptr;
}

// Scales the untrimmed sprite into the node, then moves the edges in by the trimmed padding. A 100
// x 50 sprite in a 200 x 200 node has room (2, 4); keeping its aspect uses 2 for both, so it
// covers 200 x 100 around the centre, and a left padding of 10 moves the left edge in by 20.
Rect Image::PictureRect() const {
    const Rect rect = Owner().LocalRect();
    const SpritePtr& sprite = _slot.sprite;
    if (!sprite || IsEmpty(sprite->rect)) return rect;
    const Vec2 room = rect.Size() / sprite->Size();
    const Vec2 scale = _preserveAspect ? Vec2(std::min(room.x, room.y)) : room;
    const Vec2 half = sprite->Size() * scale / 2.0f;
    const Insets& trimmed = sprite->padding;
    return {rect.Center() - half + Vec2(trimmed.left, trimmed.bottom) * scale,
            rect.Center() + half - Vec2(trimmed.right, trimmed.top) * scale};
}

void Image::BuildMesh(GraphicMesh& mesh) {
    const SpritePtr& sprite = GetSprite();
    // Until the atlas arrives nothing is drawn, since the last branch would show a plain coloured
    // box.
    if (_slot.IsWaiting()) return;
    if (_type == Type::Filled) {
        AddFilled(mesh);
    } else if (_type == Type::Tiled && sprite) {
        AddTiled(mesh, *sprite, Owner().LocalRect(), GetColor());
    } else if ((_type == Type::Auto || _type == Type::Sliced) && HasBorder(sprite)) {
        AddSliced(mesh, *sprite, Owner().LocalRect(), GetColor());
    } else {
        mesh.AddQuad(PictureRect(), UvOf(sprite), GetColor());
    }
}

void Image::AddFilled(GraphicMesh& mesh) const {
    if (_fillAmount <= 0) return;
    const SpritePtr& sprite = _slot.sprite;
    if (_fillMethod == FillMethod::Radial) {
        // The sweep is negative because positive angles run anticlockwise.
        AddSector(mesh, PictureRect(), UvOf(sprite), kTopTurn, -_fillAmount, GetColor());
        return;
    }
    Rect part = kWhole;
    part.max.x = _fillAmount;
    if (HasBorder(sprite)) {
        // The narrowed rectangle is sliced afresh, so the right border travels with the end of the
        // bar.
        AddSliced(mesh, *sprite, PartOf(Owner().LocalRect(), part), GetColor());
    } else {
        // Position and uv are cut by the same part, which uncovers the picture instead of
        // squeezing it.
        mesh.AddQuad(PartOf(PictureRect(), part), PartOf(UvOf(sprite), part), GetColor());
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>().Add("texture", &RawImage::_texture);
}

void RawImage::SetTexture(TexturePtr texture) {
    if (std::exchange(_texture, texture) != texture) MarkMeshStale();
}

void RawImage::SetUvRect(Rect uv) {
    if (std::exchange(_uv, uv) != uv) MarkMeshStale();
}

void RawImage::SetNativeSize() {
    // A mirrored uv rectangle has a negative size, hence the absolute value. Half the width of a
    // 256 texture gives 128.
    if (_texture) GiveSize(Owner(), Vec2(_texture->Size()) * glm::abs(UvRect().Size()));
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
    if (_texture) mesh.AddQuad(Owner().LocalRect(), UvRect(), GetColor());
}

}  // namespace Yoln::Engine
