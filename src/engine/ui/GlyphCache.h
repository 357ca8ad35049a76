#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace Yoln::Engine {

/// The page of rasterised glyphs that all texts share. A full page is not reused but replaced: the texts that were
/// built on it keep it for as long as they need it.
class GlyphCache {
public:
    struct Entry {
        /// In pixels from the pen; empty for a blank.
        Rect box;
        Rect uv;
    };

    /// Horizontal pen positions within a pixel that are told apart.
    static constexpr int kPhases = 3;

    /// Size and stroke are in pixels. Null when the page has no room left.
    const Entry* Find(const Font::Glyph& glyph, float size, float stroke, int phase);
    const TexturePtr& Page() const { return _page; }
    void StartNewPage() { *this = {}; }

private:
    static constexpr int kPageSize = 2048;

    struct Key {
        std::uint32_t font, index;
        int size, stroke, phase;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int top, height, used;
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    TexturePtr _page = Texture::ForGlyphs(glm::ivec2(kPageSize));
    std::vector<Shelf> _shelves;
    std::map<Key, Entry> _entries;
};

}  // namespace Yoln::Engine
