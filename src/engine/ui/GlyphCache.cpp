/*
 * Looks up glyphs by font, index, size, stroke and phase, and on a miss rasterises them onto a
 * page divided into shelves. When the page is full, Find returns null and records nothing, so the
 * same glyph can be asked for again after StartNewPage.
 */
#include "engine/ui/GlyphCache.h"

namespace Yoln::Engine {
namespace {

/// Sizes and strokes are rounded to this many steps a pixel.
constexpr float kSteps = 4;
/// Clear pixels around each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kGap = 2;
constexpr int kShelfStep = 8;

int ToSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * kSteps));
}

}  // namespace

const GlyphCache::Entry* GlyphCache::Find(const Font::Glyph& glyph, float size, float stroke, int phase) {
    const Key key{glyph.font->Id(), glyph.index, ToSteps(size), ToSteps(stroke), phase};
    if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;

    // Drawn from the rounded key, so the result does not depend on which size asked first: 12.3 is
    // drawn at 12.25.
    const Font::Bitmap bitmap =
        glyph.font->Rasterise(glyph.index, key.size / kSteps, key.stroke / kSteps, static_cast<float>(phase) / kPhases);
    // Blanks are remembered with an empty entry and take no room.
    if (bitmap.coverage.empty()) return &_entries[key];
    const auto origin = Allocate(bitmap.size + kGap);
    if (!origin) return nullptr;
    _page->WriteCoverage(*origin, bitmap.size, bitmap.coverage.data());

    const auto around = [&](Vec2 upperLeft) {
        return Rect{upperLeft - Vec2(1, bitmap.size.y + 1), upperLeft + Vec2(bitmap.size.x + 1, 1)};
    };
    // Page rows count from the top but this box counts upwards, hence the flip.
    const Rect onPage = around({origin->x, kPageSize - origin->y});
    return &(_entries[key] = {around(bitmap.offset), {onPage.min / Vec2(kPageSize), onPage.max / Vec2(kPageSize)}});
}

std::optional<glm::ivec2> GlyphCache::Allocate(glm::ivec2 size) {
    // Rounded up to a multiple of 8, so glyphs of similar height share a shelf: 21 becomes 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height == height && shelf.used + size.x <= kPageSize; };
    auto shelf = std::ranges::find_if(_shelves, hasRoom);
    if (shelf == _shelves.end()) {
        const Shelf next{_shelves.empty() ? kGap : _shelves.back().top + _shelves.back().height, height, kGap};
        if (next.top + height > kPageSize || !hasRoom(next)) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), next);
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace Yoln::Engine
