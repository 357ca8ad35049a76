#include "engine/ui/TextLayout.h"

#include "engine/TextBreaks.h"

namespace Yoln::Engine {
namespace {

// As fractions of the font size. The faces' own metrics differ widely and leave room for scripts that we do not set.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.38f;
constexpr float kTabStop = 1;
/// Forgives the rounding in a box that was sized to this very text.
constexpr float kSlack = 0.05f;
/// A face's glyph for a character that it does not have.
constexpr std::uint32_t kMissing = 0;

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u00A0' || character == U'\u3000';
}

/// Controls, zero-width marks, direction marks and variation selectors.
bool IsInvisible(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{0, 0x1F},        {0x7F, 0x9F},     {0x200B, 0x200F},
                                                         {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F},
                                                         {0xFEFF, 0xFEFF}};
    return std::ranges::any_of(kRanges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

float WidthOf(const std::vector<TextLayout::Glyph>& glyphs) {
    return glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
}

/// Where the last character that a reader sees begins among the glyphs.
std::size_t LastCharacterStart(const std::vector<TextLayout::Glyph>& glyphs) {
    const auto last = std::ranges::find(glyphs.rbegin(), glyphs.rend(), false, &TextLayout::Glyph::joinsPrevious);
    return last == glyphs.rend() ? 0 : static_cast<std::size_t>(glyphs.rend() - last - 1);
}

/// Whether anything of the last character is drawn: a space is not, nor a mark that joins nothing visible.
bool LastCharacterShows(const std::vector<TextLayout::Glyph>& glyphs) {
    const auto start = glyphs.begin() + static_cast<std::ptrdiff_t>(LastCharacterStart(glyphs));
    return std::any_of(start, glyphs.end(), [](const TextLayout::Glyph& glyph) { return glyph.shape; });
}

}  // namespace

bool TextLayout::FitsIn(Vec2 box) const {
    return size.x <= box.x + kSlack && (lines.size() <= 1 || size.y <= box.y + kSlack);
}

Typesetter::Typesetter(StyledText text, FontPtr font, float fontSize, float lineSpacing)
    : _text(std::move(text)), _font(std::move(font)), _fontSize(fontSize), _lineSpacing(lineSpacing) {
    if (!_font) _text = {};
    const std::u32string_view characters = _text.characters;
    _breaks.assign(characters.size(), Break::Inside);
    for (const std::size_t at : TextBreaks::Characters(characters)) {
        if (at > 0) _breaks[at - 1] = Break::None;
    }
    for (const auto [at, mandatory] : TextBreaks::Lines(characters)) {
        if (_breaks[at - 1] != Break::Inside) _breaks[at - 1] = mandatory ? Break::Must : Break::May;
    }
    // An arrow written as "->" (the battle log's "1039->1033") reads as one sign, so it is never split.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        if (characters[i] == U'-' && characters[i + 1] == U'>' && _breaks[i] == Break::May) _breaks[i] = Break::None;
    }
}

TextLayout::Glyph Typesetter::GlyphAt(std::size_t index, float x, float scale) const {
    const char32_t character = _text.characters[index];
    const StyledText::Style& style = _text.styles[index];
    TextLayout::Glyph glyph{.color = style.color,
                            .size = style.size.value_or(_fontSize) * scale,
                            .x = x,
                            .joinsPrevious = index > 0 && _breaks[index - 1] == Break::Inside};
    if (character == U'\t') {
        const float stop = kTabStop * _fontSize * scale;
        glyph.advance = stop - std::fmod(x + kSlack, stop) + kSlack;
    } else if (!IsInvisible(character)) {
        const Font::Glyph& shape = _font->GlyphFor(character);
        // A character that no font draws shows one missing mark however many code points make it: a flag is one box.
        if (glyph.joinsPrevious && shape.index == kMissing) return glyph;
        glyph.advance = shape.advance * glyph.size;
        if (!IsSpace(character)) glyph.shape = &shape;
    }
    return glyph;
}

std::size_t Typesetter::SetLine(TextLayout::Line& line, std::size_t first, float width, float scale) const {
    auto& glyphs = line.glyphs;
    std::size_t wrapAt = first;
    std::size_t characterStart = first;
    for (std::size_t i = first; i < _breaks.size(); ++i) {
        if (i > first && _breaks[i - 1] != Break::Inside) characterStart = i;
        const TextLayout::Glyph glyph = GlyphAt(i, WidthOf(glyphs), scale);
        // A line holds at least one whole character, however wide.
        if (glyph.shape && characterStart > first && glyph.x + glyph.advance > width + kSlack) {
            // A word longer than the line is broken wherever it runs out.
            const std::size_t next = wrapAt > first ? wrapAt : characterStart;
            glyphs.resize(next - first);
            while (!glyphs.empty() && !LastCharacterShows(glyphs)) glyphs.resize(LastCharacterStart(glyphs));
            return next;
        }
        glyphs.push_back(glyph);
        if (_breaks[i] == Break::Must) return i + 1;
        if (_breaks[i] == Break::May) wrapAt = i + 1;
    }
    return _breaks.size();
}

TextLayout Typesetter::Set(float width, float scale) const {
    TextLayout layout;
    std::size_t next = 0;
    do {
        TextLayout::Line line;
        next = SetLine(line, next, width, scale);
        const float size =
            line.glyphs.empty() ? _fontSize * scale : std::ranges::max(line.glyphs, {}, &TextLayout::Glyph::size).size;
        const float height = size * kLineHeight;
        const float top = layout.lines.empty() ? 0 : layout.size.y + height * (_lineSpacing - 1);
        line.width = WidthOf(line.glyphs);
        line.middle = top + height / 2;
        line.baseline = line.middle + size * kBaselineBelowMiddle;
        line.bottom = top + height;
        layout.size = {std::max(layout.size.x, std::min(line.width, width)), line.bottom};
        layout.lines.push_back(std::move(line));
    } while (next < _breaks.size());
    return layout;
}

void Typesetter::Cut(TextLayout& layout, Vec2 box) const {
    auto& lines = layout.lines;
    const std::size_t whole = lines.size();
    while (lines.size() > 1 && lines.back().bottom > box.y + kSlack) lines.pop_back();
    for (TextLayout::Line& line : lines) {
        if (line.width > box.x + kSlack || (lines.size() < whole && &line == &lines.back()))
            EndWithEllipsis(line, box.x);
    }
    layout.size = {std::ranges::max_element(lines, {}, &TextLayout::Line::width)->width, lines.back().bottom};
}

void Typesetter::EndWithEllipsis(TextLayout::Line& line, float width) const {
    auto& glyphs = line.glyphs;
    if (glyphs.empty()) return;
    TextLayout::Glyph mark = glyphs.back();
    mark.shape = &_font->GlyphFor(U'…');
    mark.advance = mark.shape->advance * mark.size;
    mark.joinsPrevious = false;
    // Whole characters go, until the last one left shows and leaves room for the mark.
    while (!glyphs.empty()) {
        if (LastCharacterShows(glyphs) && WidthOf(glyphs) + mark.advance <= width + kSlack) break;
        glyphs.resize(LastCharacterStart(glyphs));
    }
    mark.x = WidthOf(glyphs);
    glyphs.push_back(mark);
    line.width = WidthOf(glyphs);
}

}  // namespace Yoln::Engine
