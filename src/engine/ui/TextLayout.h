#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Markup.h"

namespace Yoln::Engine {

/// Glyphs set in lines, in canvas units.
struct TextLayout {
    struct Glyph {
        /// Null for white space.
        const Font::Glyph* shape = nullptr;
        std::optional<Color> color;
        float size = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
        /// Part of one character with the glyph before it, to a reader: a flag's second letter, a mark, a skin tone.
        bool joinsPrevious = false;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        /// Without the spaces at its end, if it was wrapped there.
        float width = 0;
        /// Down from the top of the text.
        float middle = 0;
        float baseline = 0;
        float bottom = 0;
    };

    /// A single line is never too high: there would be nothing to gain by cutting it.
    bool FitsIn(Vec2 box) const;

    std::vector<Line> lines;
    Vec2 size{0};
};

/// Sets one text at any size and width.
class Typesetter {
public:
    Typesetter(StyledText text, FontPtr font, float fontSize, float lineSpacing);

    /// Every size is multiplied by `scale`; lines wrap at `width`, which may be infinite.
    TextLayout Set(float width, float scale = 1) const;
    /// Drops what lies outside the box, and marks each cut with an ellipsis.
    void Cut(TextLayout& layout, Vec2 box) const;

private:
    TextLayout::Glyph GlyphAt(std::size_t index, float x, float scale) const;
    /// Sets the line that starts at `first` and answers where the next one starts.
    std::size_t SetLine(TextLayout::Line& line, std::size_t first, float width, float scale) const;
    void EndWithEllipsis(TextLayout::Line& line, float width) const;

    StyledText _text;
    FontPtr _font;
    float _fontSize;
    float _lineSpacing;
    enum class Break : std::uint8_t {
        /// Within what a reader takes for one character: nothing may come between.
        Inside,
        None,
        May,
        Must,
    };
    /// For each code point, what may follow it.
    std::vector<Break> _breaks;
};

}  // namespace Yoln::Engine
