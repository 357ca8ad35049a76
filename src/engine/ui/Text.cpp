/*
 * Turns a tagged string into coloured quads for the UI mesh. Setters that can move glyphs or line
 * breaks drop a lazily built cache, which holds the typesetter and what it has measured; the
 * alignment and outline setters only mark the mesh stale. The Preferred methods measure text for
 * the node's layout, while Layout() shrinks and cuts it to the node's box for drawing and for the
 * caret. BuildMesh() draws nothing until OnPixelScale() has supplied a positive raster scale, and
 * its texture is the glyph page that its quads refer to.
 */
#include "engine/ui/Text.h"

#include "engine/Utf8.h"
#include "engine/scene/Services.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Rects.h"
#include "engine/ui/TextLayout.h"

namespace Yoln::Engine {
namespace {

// No glyph passes an infinite width, so lines end only at mandatory breaks. It also equals itself,
// so it works as a cache key in PreferredHeight().
constexpr float kUnwrapped = INFINITY;
/// In pixels. Larger text is stretched from this size.
constexpr float kLargestRaster = 256;
/// Glyphs that advance by less than this much of the font size need the evenness of fractional pen positions.
constexpr float kFullWidth = 0.75f;

bool IsClose(float a, float b) {
    return std::abs(a - b) <= 0.001f * b;
}

/// The pen at the start of a line's baseline, in the node's space.
Vec2 PenFor(const TextLayout& layout, const TextLayout::Line& line, Rect box, Alignment alignment) {
    // Each line is aligned by its own width, but vertically the block moves as a whole. The layout
    // measures down from its top and the node's y runs up: a 40-high layout whose corner lies at y
    // 30 has its top at 70, and a baseline 32 down puts the pen at 38.
    const Vec2 corner = box.min + (box.Size() - Vec2(line.width, layout.size.y)) * AlignmentPoint(alignment);
    return {corner.x, corner.y + layout.size.y - line.baseline};
}

}  // namespace

struct Text::Cache {
    Typesetter typesetter;
    std::optional<Vec2> unwrappedSize;
    std::optional<Vec2> wrappedSize;  // x is the width that was allowed
    std::optional<Vec2> box;
    TextLayout inBox;
};

Text::Text() {
    raycastTarget = false;
}

// Defined here because unique_ptr can delete a Cache only where the type is complete.
Text::~Text() = default;

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Add("text", &Text::_text)
        .Add("font", &Text::_font)
        .Add("fontSize", &Text::_fontSize)
        .Add("alignment", &Text::_alignment)
        .Add("wrap", &Text::_wrap)
        .Add("lineSpacing", &Text::_lineSpacing)
        .Add("richText", &Text::_richText)
        .Add("minFontSize", &Text::_minFontSize)
        .Add("ellipsis", &Text::_ellipsis)
        .Add("outlineColor", &Text::_outlineColor)
        .Add("outlineWidth", &Text::_outlineWidth);
}

std::string Text::Escape(std::string_view plain) {
    return Markup::Escape(plain);
}

template <class V>
void Text::SetAndReflow(V& member, V value) {
    if (member == value) return;
    member = std::move(value);
    // Frees the layout that Layout() returned by reference, so such a reference must not be held
    // across a setter.
    _cache.reset();
    MarkMeshStale();
    Owner().MarkChanged(Change::Layout);
}

void Text::SetText(std::string text) {
    SetAndReflow(_text, std::move(text));
}

void Text::SetLiteral(std::string_view plain) {
    SetText(_richText ? Escape(plain) : std::string(plain));
}

std::string Text::VisibleText() const {
    return Utf8::Encode(Markup::Parse(_text, _richText).characters);
}

const FontPtr& Text::GetFont() const {
    return _font ? _font : Font::Default();
}

void Text::SetFont(FontPtr font) {
    SetAndReflow(_font, std::move(font));
}

void Text::SetFontSize(int size) {
    SetAndReflow(_fontSize, size);
}

void Text::SetWrap(bool wrap) {
    SetAndReflow(_wrap, wrap);
}

void Text::SetAlignment(Alignment alignment) {
    // The cache stays, because alignment enters only later, in PenFor().
    if (std::exchange(_alignment, alignment) != alignment) MarkMeshStale();
}

void Text::SetOutlineWidth(float width) {
    if (std::exchange(_outlineWidth, width) != width) MarkMeshStale();
}

Text::Cache& Text::Cached() const {
    if (!_cache) {
        const auto size = static_cast<float>(std::max(_fontSize, 1));
        _cache = std::make_unique<Cache>(Typesetter(Markup::Parse(_text, _richText), GetFont(), size, _lineSpacing));
    }
    return *_cache;
}

float Text::PreferredWidth() const {
    Cache& cache = Cached();
    if (!cache.unwrappedSize) cache.unwrappedSize = cache.typesetter.Set(kUnwrapped).size;
    return cache.unwrappedSize->x;
}

float Text::PreferredHeight() const {
    Cache& cache = Cached();
    const float width = _wrap ? Owner().Size().x : kUnwrapped;
    if (!cache.wrappedSize || cache.wrappedSize->x != width) {
        cache.wrappedSize = Vec2(width, cache.typesetter.Set(width).size.y);
    }
    return cache.wrappedSize->y;
}

std::optional<float> Text::PreferredLength(int axis) const {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

const TextLayout& Text::Layout() const {
    Cache& cache = Cached();
    const Vec2 box = Owner().Size();
    // The new box is stored while the old one is compared; a fresh cache has none, so its first
    // call lays the text out.
    if (std::exchange(cache.box, box) == box) return cache.inBox;

    const float width = _wrap ? box.x : kUnwrapped;
    TextLayout& layout = cache.inBox = cache.typesetter.Set(width);
    // With sizes 32 and 30 this tries scales 31/32 and 30/32, each a full layout, and stops at the
    // first that fits. The division is by 2 or more, since the loop needs a positive minimum below
    // _fontSize.
    for (int size = _fontSize - 1; _minFontSize > 0 && size >= _minFontSize && !layout.FitsIn(box); --size) {
        layout = cache.typesetter.Set(width, static_cast<float>(size) / static_cast<float>(_fontSize));
    }
    if (_ellipsis && !layout.FitsIn(box)) cache.typesetter.Cut(layout, box);
    return layout;
}

Vec2 Text::CaretPosition(int index) const {
    const TextLayout& layout = Layout();
    const TextLayout::Line& line = layout.lines.front();
    // An index outside the first line, negative ones included, puts the caret at that line's end.
    // A layout has at least one line, even for empty text.
    const float x = index >= 0 && index < std::ssize(line.glyphs) ? line.glyphs[index].x : line.width;
    return PenFor(layout, line, Owner().LocalRect(), _alignment) + Vec2(x, line.baseline - line.middle);
}

void Text::OnPixelScale(float canvas, float own) {
    // Glyphs are stretched while the scale is moving, and rasterised again once it has held for two draws.
    const float last = std::exchange(_drawnScale, own);
    // Starts from the canvas's scale, so a node first drawn in the middle of a scaling animation
    // does not rasterise at a passing size.
    if (_rasterScale == 0) _rasterScale = canvas;
    if (IsClose(own, _rasterScale)) return;
    // From a raster scale of 1, draws at 1.5, 2 and 2 stretch the glyphs twice, and the third
    // rasterises them at 2.
    if (IsClose(own, last)) {
        _rasterScale = own;
        MarkMeshStale();
    } else {
        Owner().MarkChanged(Change::Look);
    }
}

void Text::BuildMesh(GraphicMesh& mesh) {
    if (_text.empty() || !(_rasterScale > 0)) return;
    const Color color = GetColor();
    const auto addLayers = [&] {
        // Starts from an empty mesh, so a second attempt leaves no quads from the page before.
        mesh = {.pixelAligned = true};
        const float stroke = _outlineColor.a > 0 ? _outlineWidth : 0;
        const Color outline = _outlineColor.WithAlpha(_outlineColor.a * color.a);
        const bool whole = stroke <= 0 || AddGlyphs(mesh, outline, false, stroke);
        // The fill comes after the outline to lie on top of it, and is added even if the outline
        // ran out of room.
        return AddGlyphs(mesh, color, true, 0) && whole;
    };
    auto& glyphs = Service<GlyphCache>();
    if (!addLayers()) {
        glyphs.StartNewPage();
        addLayers();
    }
    _page = glyphs.Page();
}

bool Text::AddGlyphs(GraphicMesh& mesh, Color color, bool tagColors, float stroke) const {
    auto& cache = Service<GlyphCache>();
    const TextLayout& layout = Layout();
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start = PenFor(layout, line, Owner().LocalRect(), _alignment);
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            if (!glyph.shape) continue;
            // A glyph of size 100 at scale 4 would need 400 pixels; it is rasterised at 2.56
            // instead, and dividing by the same scale below restores its size.
            const float scale = std::min(_rasterScale, kLargestRaster / glyph.size);
            const Vec2 exact = (start + Vec2(glyph.x, 0)) * scale;
            const bool narrow = glyph.shape->advance < kFullWidth;
            // At x 10.6 a narrow glyph gets pen 10 and passes the remaining 0.6 on as its phase; a
            // wide one is rounded to 11 with phase 0.
            const Vec2 pen(std::floor(exact.x + (narrow ? 0 : 0.5f)), std::round(exact.y));
            const int phase = narrow ? static_cast<int>((exact.x - pen.x) * GlyphCache::kPhases) : 0;
            const auto* entry = cache.Find(*glyph.shape, glyph.size * scale, stroke * scale, phase);
            if (!entry) return false;
            if (IsEmpty(entry->box)) continue;
            const Color ink = tagColors && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            mesh.AddQuad({(pen + entry->box.min) / scale, (pen + entry->box.max) / scale}, entry->uv, ink);
        }
    }
    return true;
}

}  // namespace Yoln::Engine
