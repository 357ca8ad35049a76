/*
 * Sends awkward strings through decoding, markup parsing, typesetting and the Text component. A
 * plain test first fixes where TextBreaks puts the edges between characters, as offsets in decoded
 * code points. The tests on the canvas fixture then typeset parsed markup and check that wrapping
 * drops no visible glyph, that lines stay within their width and that neither Set nor Cut parts
 * the halves of a flag. The last test puts the same table of strings through a live Text node,
 * frame by frame.
 */
#include "CanvasFixture.h"
#include "engine/TextBreaks.h"
#include "engine/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Yoln::Testing {
namespace {

// Room for six ideographs at kFontSize, since one is as wide as the font size; at the size 24 used
// in markup, five.
constexpr float kWidth = 120;
constexpr float kFontSize = 20;

/// What any player can put in a name or a chat line.
const std::pair<const char*, std::string> kHostile[] = {
    {"flag", "🇨🇳"},
    {"flag after an ideograph", "我爱🇨🇳"},
    {"lone regional letter after an ideograph", "你🇨"},
    {"lone regional letter", "🇨"},
    {"odd run of regional letters", "🇨🇳🇯🇵🇰"},
    {"flags in a name", "🇨🇳旗手🇯🇵🇰🇷🇺🇸"},
    {"family joined by zero-width joiners", "👨‍👩‍👧‍👦👩‍❤️‍💋‍👨"},
    {"skin tones", "👍🏽👋🏿🏻"},
    {"keycaps", "1️⃣#️⃣*⃣"},
    {"variation selectors", "❤️☺︎葛󠄀\uFE0F"},
    {"marks piled 50 deep", "Z" +
                                [] {
                                    std::string marks;
                                    for (int i = 0; i < 50; ++i) marks += "\u0301";
                                    return marks;
                                }() +
                                "a"},
    {"right to left", "مرحبا بالعالم \u202Eשלום\u202C abc"},
    {"controls", "\x01\x07\x1B[31m\x7F\u0085\u2028\u2029x\r\n\ry\u200B"},
    {"invalid bytes", "\xFF\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80\xF0\x9F\x87"},
    {"a long line with no break", std::string(100'000, 'x')},
};

class HostileTextTest : public CanvasFixture {};

TEST(TextBreaksTest, ACharacterIsWhatAReaderTakesForOne) {
    // The lists run from 0 to the decoded length, so an empty text has the single edge 0. A family
    // of four is 4 people and 3 joiners, hence 7. A stray byte decodes to one replacement
    // character that stands alone.
    const std::pair<const char*, std::vector<std::size_t>> kCases[] = {
        {"a🇨🇳b", {0, 1, 3, 4}},
        {"🇨🇳🇯🇵🇰", {0, 2, 4, 5}},
        {"👨‍👩‍👧‍👦x", {0, 7, 8}},
        {"👍🏽中", {0, 2, 3}},
        {"1️⃣#", {0, 3, 4}},
        {"e\u0301\u0301z", {0, 3, 4}},
        {"\r\n\n", {0, 2, 3}},
        {"\xF0\x9F\x87\xA8\xFF", {0, 1, 2}},
        {"", {0}},
    };
    for (const auto& [text, places] : kCases) {
        EXPECT_EQ(TextBreaks::Characters(Utf8::Decode(text)), places) << text;
    }
    const std::u32string flags = U"a\U0001F1E8\U0001F1F3";
    EXPECT_EQ(TextBreaks::CharacterBefore(flags, 3), 1U);
    EXPECT_EQ(TextBreaks::CharacterBefore(flags, 2), 1U) << "from inside a flag";
    EXPECT_EQ(TextBreaks::CharacterAfter(flags, 1), 3U);
    EXPECT_EQ(TextBreaks::CharacterAfter(flags, 3), 3U);
    // The limit counts code points, not bytes. The flag takes the third and fourth, so a limit of
    // 3 drops it whole instead of leaving half.
    EXPECT_EQ(TextBreaks::Shortened("我爱🇨🇳", 3), "我爱");
    EXPECT_EQ(TextBreaks::Shortened("我爱🇨🇳", 4), "我爱🇨🇳");
    // The bad byte becomes one character and the family takes 5 more, so a limit of 5 leaves only
    // the replacement.
    EXPECT_EQ(TextBreaks::Shortened("\xFF👨‍👩‍👧", 5), "\uFFFD");
}

std::size_t CountIf(const TextLayout& layout, auto predicate) {
    std::size_t count = 0;
    for (const TextLayout::Line& line : layout.lines) count += std::ranges::count_if(line.glyphs, predicate);
    return count;
}

TEST_F(HostileTextTest, IsSetWholeWithinItsWidthPlainOrInMarkup) {
    // The later code points of a flag or family keep a glyph in the line but have no shape, so
    // counting shapes counts what is seen.
    const auto visible = [](const TextLayout::Glyph& glyph) { return glyph.shape != nullptr; };
    for (const auto& [name, text] : kHostile) {
        for (const bool inMarkup : {false, true}) {
            const std::string source = inMarkup ? "<color=#FF0000><size=24>" + text + "</size></color>" : text;
            const StyledText styled = Markup::Parse(source, true);
            ASSERT_FALSE(styled.characters.empty()) << name;
            const Typesetter typesetter(styled, Font::Default(), kFontSize, 1);

            // With no limit only the text's own breaks end a line, which gives the count that
            // wrapping must match.
            const TextLayout unwrapped = typesetter.Set(INFINITY);
            const TextLayout wrapped = typesetter.Set(kWidth);
            EXPECT_GT(CountIf(unwrapped, visible), 0U) << name;
            EXPECT_EQ(CountIf(wrapped, visible), CountIf(unwrapped, visible)) << name << " loses nothing";
            for (const TextLayout::Line& line : wrapped.lines) {
                EXPECT_LE(line.width, kWidth + 0.1f) << name << ' ' << inMarkup;
            }
            // A text 1000 wide, for example, must make at least 1000 / 120 = 8 lines.
            if (unwrapped.size.x > kWidth * 2) {
                EXPECT_GE(wrapped.lines.size(), static_cast<std::size_t>(unwrapped.size.x / kWidth)) << name;
            }

            TextLayout cut = typesetter.Set(kWidth);
            // Cut works on the layout in place. A line at size 20 is 25 high, so a box of 60 has
            // room for two.
            typesetter.Cut(cut, {kWidth, 60});
            EXPECT_LE(cut.size.x, kWidth + 0.1f) << name;
            EXPECT_LE(cut.lines.size(), 2U) << name;
        }
    }
}

TEST_F(HostileTextTest, AFlagIsNeverSplitByAWrapOrACut) {
    const StyledText text = Markup::Parse("我爱🇨🇳🇯🇵🇰🇷", true);
    const Typesetter typesetter(text, Font::Default(), kFontSize, 1);
    // Where a cut may leave the glyphs: between the ideographs and the flags, never inside a flag.
    const std::set<std::size_t> whole{0, 1, 2, 4, 6, 8};
    for (float width = 20; width <= 160; width += 5) {
        // Each code point has one glyph, so the running total at a line's end is an offset in the
        // text; a total of 3 would mean that the first flag was split.
        std::size_t set = 0;
        for (const TextLayout::Line& line : typesetter.Set(width).lines) {
            set += line.glyphs.size();
            EXPECT_TRUE(whole.contains(set)) << width;
        }
        EXPECT_EQ(set, text.characters.size()) << width;

        // Set without a limit to make one long line, so that the shortening is Cut's work alone.
        TextLayout cut = typesetter.Set(INFINITY);
        typesetter.Cut(cut, {width, 30});
        ASSERT_EQ(cut.lines.size(), 1U);
        const auto& glyphs = cut.lines[0].glyphs;
        // GlyphFor returns a reference, so the mark is known by its address. The bool then counts
        // as 1: 5 glyphs with a mark leave 4, which ends on a whole flag.
        const bool marked = glyphs.back().shape == &Font::Default()->GlyphFor(U'…');
        EXPECT_TRUE(whole.contains(glyphs.size() - marked)) << width << " keeps whole flags before the mark";
    }
}

TEST_F(HostileTextTest, ACharacterThatNoFontDrawsShowsOneMark) {
    const auto visible = [](const TextLayout::Glyph& glyph) { return glyph.shape != nullptr; };
    for (const char* text : {"🇨🇳", "👨‍👩‍👧‍👦", "👍🏽"}) {
        const Typesetter typesetter(Markup::Parse(text, true), Font::Default(), kFontSize, 1);
        EXPECT_EQ(CountIf(typesetter.Set(INFINITY), visible), 1U) << text;
    }
    const Typesetter flags(Markup::Parse("我🇨🇳🇯🇵", true), Font::Default(), kFontSize, 1);
    EXPECT_EQ(CountIf(flags.Set(INFINITY), visible), 3U);
}

TEST_F(HostileTextTest, IsShownInABoxThatShrinksAndCuts) {
    Node& node = Show(R"({"name": "Text", "components": [{"type": "Text", "ellipsis": true, "minFontSize": 12,
        "fontSize": 30}]})");
    node.SetSize({200, 80});
    Text& text = node.Get<Text>();
    for (const auto& [name, hostile] : kHostile) {
        text.SetText(hostile);
        Step(true);
        // A NaN or an infinity in either size carries into the sum, so one check covers both.
        EXPECT_TRUE(std::isfinite(text.PreferredWidth() + text.PreferredHeight())) << name;
        text.SetLiteral("<b>" + hostile);
        Step(true);
    }
}

}  // namespace
}  // namespace Yoln::Testing
