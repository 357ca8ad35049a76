#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Assets.h"

namespace Yoln::Engine {

/// A scalable typeface, and the one to fall back on for the characters that it lacks.
class Font final : public Asset {
public:
    struct Glyph {
        /// The font that has it.
        const Font* font = nullptr;
        std::uint32_t index = 0;
        /// As a fraction of the font size.
        float advance = 0;
    };

    /// How much of each pixel a glyph covers, in rows from the top.
    struct Bitmap {
        glm::ivec2 size{0};
        /// Of the upper left corner from the pen, y up.
        glm::ivec2 offset{0};
        std::vector<std::uint8_t> coverage;
    };

    static constexpr std::string_view kEnding = ".font";
    static std::shared_ptr<Font> Read(Archive& archive, const std::string& name);
    /// Throws unless the bytes are a scalable font.
    static std::shared_ptr<Font> FromFile(std::string file, int faceIndex = 0);
    /// "fonts/font"; null when that cannot be loaded.
    static const std::shared_ptr<Font>& Default();

    Font();
    ~Font() override;

    /// The face's mark for a missing character when no font has it.
    const Glyph& GlyphFor(char32_t character) const;
    /// All in pixels: the font size, how far the outline is grown, and how far right of a whole pixel the pen is.
    Bitmap Rasterise(std::uint32_t index, float size, float stroke, float shift) const;
    /// Unique among all fonts ever loaded.
    std::uint32_t Id() const { return _id; }

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::shared_ptr<Font> _fallback;
    std::uint32_t _id;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace Yoln::Engine
