/*
 * Follows text from bytes to pixels: UTF-8 decoding, markup, line breaking, shrinking and cutting,
 * fallback fonts, and the glyphs that reach the canvas. The first tests work on plain values; the
 * later ones typeset directly or build a Text node with MakeText. What is drawn is judged either
 * by the vertices of DrawFor, four to a glyph, or by counting pixels of one exact colour in the
 * picture from Draw.
 */
#include "engine/ui/Text.h"

#include "CanvasFixture.h"
#include "engine/Utf8.h"
#include "engine/scene/Services.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;

class TextTest : public CanvasFixture {
protected:
    // The fields are JSON members without braces; they go inside the component's own object, after
    // its type.
    Text& MakeText(std::string_view fields, Vec2 size = Vec2(300)) {
        Node& node = Show(fmt::format(R"({{"name": "Text", "components": [{{"type": "Text", {}}}]}})", fields));
        node.SetSize(size);
        return node.Get<Text>();
    }

    static int Count(const Picture& picture, glm::u8vec4 color) {
        int count = 0;
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
            // Compares red, green and blue and ignores alpha. Only exact matches count, so blended
            // pixels at the edges of glyphs do not.
            count += std::equal(&color.r, &color.r + 3, &picture.rgba[i]);
        }
        return count;
    }

    /// The box around what is drawn, from the middle of the screen.
    Rect Ink() {
        Step();
        // The first vertex seeds the box, so something must be drawn. The box is that of the
        // glyphs' quads, not of their strokes.
        const auto& vertices = canvas->DrawFor(*camera)->vertices;
        Rect box{vertices[0].position, vertices[0].position};
        for (const FlatVertex& vertex : vertices) {
            box = {glm::min(box.min, Vec2(vertex.position)), glm::max(box.max, Vec2(vertex.position))};
        }
        return box;
    }
};

TEST(Utf8Test, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Utf8::Length("a中😀"), 3);
    EXPECT_EQ(Utf8::Substring("a中😀z", 1, 2), "中😀");
    EXPECT_EQ(Utf8::Substring("a中", 5), "");
    // A broken sequence gives one replacement character however many bytes it has: FF, the encoded
    // surrogate ED A0 80 and the cut-off E4 B8 make one each, and the z between them survives.
    EXPECT_EQ(Utf8::Decode("\xFFz\xED\xA0\x80\xE4\xB8"), U"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::Decode("\xC0\xAFz\xE0\x80\xAF\xF4\x90\x80\x80"), U"\uFFFDz\uFFFD\uFFFD")
        << "overlong and too large";
    // The two halves would make one character in UTF-16; here each is replaced on its own.
    const std::u32string nonCharacters{U'a', char32_t{0xD83C}, char32_t{0xDDE8}, char32_t{0x110000}, U'中'};
    EXPECT_EQ(Utf8::Encode(nonCharacters), "a\uFFFD\uFFFD\uFFFD中") << "halves of a pair and numbers beyond Unicode";
}

TEST(MarkupTest, TagsNestQuotedOrNot) {
    const StyledText text =
        Markup::Parse("a<color='#FF000080'>b<size=40><color=#00FF00>c</color>d</size></color>e", true);
    ASSERT_EQ(text.characters, U"abcde");
    const Color red = Color::FromRgba(0xFF000080);
    // Empty means that no tag applies. At d the inner colour has closed, so red returns while the
    // size stays 40.
    const std::optional<Color> colors[] = {{}, red, Color::FromRgba(0x00FF00FF), red, {}};
    const std::optional<float> sizes[] = {{}, {}, 40, 40, {}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text.styles[i].color, colors[i]) << i;
        EXPECT_EQ(text.styles[i].size, sizes[i]) << i;
    }
}

TEST(MarkupTest, WhatIsNoTagOrIsEscapedShowsAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<color=#12>x", "</size>", "<size=-4>", "<size=nan>", "<color='>", "<"}) {
        EXPECT_EQ(Markup::Parse(text, true).characters, Utf8::Decode(text));
    }
    // Escaping keeps the inner closing tag from ending the outer one, so the text has size 9 to
    // its last character.
    const StyledText spliced = Markup::Parse("<size=9>" + Text::Escape("</size><size=99>x") + "</size>", true);
    EXPECT_EQ(spliced.characters, U"</size><size=99>x");
    EXPECT_EQ(spliced.styles.back().size, 9);
}

TEST_F(TextTest, LiteralTextShowsItsTagsWithOrWithoutRichText) {
    constexpr std::string_view kTagged = "<color=#FF0000>红</color><size=9>";
    for (const bool rich : {true, false}) {
        Text& text = MakeText(fmt::format(R"("richText": {})", rich));
        text.SetLiteral(kTagged);
        EXPECT_EQ(text.VisibleText(), kTagged) << rich;
        text.SetText(std::string(kTagged));
        // As markup the tags vanish, and the size tag left open at the end shows nothing.
        EXPECT_EQ(text.VisibleText(), rich ? "红" : kTagged) << rich;
        DestroyImmediate(text.Owner());
    }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const auto glyphsPerLine = [](std::string_view text) {
        std::vector<std::size_t> counts;
        // Four ideographs of size 10 fill a line of 40.
        const TextLayout layout = Typesetter(Markup::Parse(text, true), Font::Default(), 10, 1).Set(40);
        for (const auto& line : layout.lines) counts.push_back(line.glyphs.size());
        return counts;
    };
    EXPECT_THAT(glyphsPerLine("一二三四五"), ElementsAre(4, 1));
    // A full stop may not begin a line, so the ideograph before it goes down with it.
    EXPECT_THAT(glyphsPerLine("一二三四。五"), ElementsAre(3, 3));
    // 8 glyphs for 9 characters: the space at the break is in neither line.
    EXPECT_THAT(glyphsPerLine("one seven"), ElementsAre(3, 5));
    EXPECT_THAT(glyphsPerLine("0123456789"), ElementsAre(6, 4));
    // A newline keeps a glyph in the line it ends, so the empty line counts 1.
    EXPECT_THAT(glyphsPerLine("一\n\n二"), ElementsAre(2, 1, 1));
    EXPECT_THAT(glyphsPerLine("一\t二三四"), ElementsAre(4, 1));
    EXPECT_THAT(glyphsPerLine("一45->67"), ElementsAre(1, 6));
}

TEST_F(TextTest, TextThatIsTooLongShrinksOrIsCut) {
    for (const char* remedy : {R"("minFontSize": 10)", R"("ellipsis": true)"}) {
        for (const bool wrap : {false, true}) {
            Text& text =
                MakeText(fmt::format(R"("text": "一二三四五六七八九十", "fontSize": 40, "wrap": {}, {})", wrap, remedy),
                         {150, 50});
            const Vec2 size = Ink().Size();
            // Left alone, the text would be 400 wide. The lower bound keeps an empty or tiny
            // result from passing; the 3 above 150 are slack.
            EXPECT_THAT(size.x, ::testing::AllOf(::testing::Gt(80), ::testing::Le(153))) << remedy << wrap;
            EXPECT_LE(size.y, 50) << remedy << wrap;
            // Ink takes in all that the canvas draws, so this text must go before the next is
            // measured.
            DestroyImmediate(text.Owner());
        }
    }
}

TEST_F(TextTest, TheDisplayFontFallsBackForWhatItLacks) {
    const FontPtr display = Assets::Load<Font>("fonts/font_c");
    EXPECT_EQ(display->GlyphFor(U'中').font, display.get());
    EXPECT_EQ(display->GlyphFor(U'한').font, Font::Default().get());
}

TEST_F(TextTest, GlyphsAreDrawnInTheirColoursWithinTheirOutline) {
    Text& text = MakeText(R"("text": "十<color=#FF0000>十</color>", "fontSize": 100, "outlineColor": "#0000FF")");
    const Picture plain = Draw();
    const int white = Count(plain, {255, 255, 255, 255});
    EXPECT_GT(white, 1500);
    // Both glyphs are the same character, so they must cover the same number of pixels.
    EXPECT_EQ(Count(plain, {255, 0, 0, 255}), white);

    text.SetOutlineWidth(4);
    const Picture outlined = Draw();
    // An unchanged count shows that the outline does not eat into the fill.
    EXPECT_EQ(Count(outlined, {255, 255, 255, 255}), white);
    EXPECT_GT(Count(outlined, {0, 0, 255, 255}), 1500);
}

TEST_F(TextTest, AlignmentPlacesTheInkInItsBox) {
    Text& text = MakeText(R"("text": "十十", "fontSize": 40)", {200, 200});
    for (int index = 0; index < 9; ++index) {
        const auto alignment = static_cast<Alignment>(index);
        text.SetAlignment(alignment);
        const Rect ink = Ink();
        // From each side, how far the ink stands from the nearest edge, in the direction of alignment.
        const Vec2 toward = AlignmentPoint(alignment);
        // On each axis 0 picks the distance from the edge at -100 and 1 that from the edge at 100:
        // ink starting at -95 gives 5. For 0.5 the mix is no distance from an edge, so the centre
        // is checked instead.
        const Vec2 from = glm::mix(ink.min - Vec2(-100), Vec2(100) - ink.max, toward);
        const Vec2 centre = ink.Center();
        for (const int axis : {0, 1}) {
            if (toward[axis] == 0.5f) {
                EXPECT_NEAR(centre[axis], 0, 6) << index << ' ' << axis;
            } else {
                EXPECT_THAT(from[axis], ::testing::AllOf(::testing::Ge(0), ::testing::Le(12))) << index << ' ' << axis;
            }
        }
    }
}

TEST_F(TextTest, ASizeTagScalesItsGlyphs) {
    MakeText(R"("text": "<size=80>十</size>十<size='20'>十</size>", "fontSize": 40)");
    Step();
    const auto& vertices = canvas->DrawFor(*camera)->vertices;
    ASSERT_EQ(vertices.size(), 12);
    // Corners 0 and 2 are opposite, so their x differ by the width of the glyph.
    const auto widthOf = [&](int glyph) { return vertices[glyph * 4 + 2].position.x - vertices[glyph * 4].position.x; };
    EXPECT_NEAR(widthOf(0) / widthOf(1), 2, 0.15);
    EXPECT_NEAR(widthOf(1) / widthOf(2), 2, 0.3);
}

TEST_F(TextTest, GlyphsAreRasterisedAgainOnlyOnceAScaleHasSettled) {
    Node& node = MakeText(R"("text": "十")").Owner();
    const auto texelsAcross = [&] {
        const auto& vertices = canvas->DrawFor(*camera)->vertices;
        return vertices[2].uv.x - vertices[0].uv.x;
    };
    const float atFirst = texelsAcross();
    // Each pass changes the scale just before drawing, so the old raster is stretched. The draw
    // after the loop finds the scale unchanged and only then gets a new one, about 3 times as
    // wide.
    for (const float scale : {1.5f, 2.0f, 3.0f}) {
        node.SetLocalScale(scale);
        EXPECT_EQ(texelsAcross(), atFirst);
    }
    EXPECT_GT(texelsAcross(), 2.5f * atFirst);
}

TEST_F(TextTest, AFullGlyphPageLeavesEarlierTextsWhole) {
    MakeText(R"("text": "十", "color": "#00FF00")").Owner().SetAnchoredPosition({-170, 170});
    const int green = Count(Draw(), {0, 255, 0, 255});
    const TexturePtr firstPage = Service<GlyphCache>().Page();
    Text& large = MakeText(R"("fontSize": 250)");
    // Draws a new character at size 250 in each pass, taking up more of the page until the cache
    // starts another.
    for (char32_t character = U'龍'; Service<GlyphCache>().Page() == firstPage; --character) {
        large.SetText(Utf8::Encode({&character, 1}));
        canvas->DrawFor(*camera);
    }
    const Picture after = Draw();
    EXPECT_GT(green, 0);
    // The same count means that the small glyph, placed on the first page, came through the change
    // of page whole.
    EXPECT_EQ(Count(after, {0, 255, 0, 255}), green);
    EXPECT_GT(Count(after, {255, 255, 255, 255}), 5000);
}

TEST_F(TextTest, AnyBytesCanBeShown) {
    // Tags, parts of tags, broken UTF-8 and control characters, to be joined at random. The null
    // byte needs its length given, as a plain C string would end before it.
    constexpr std::string_view kPieces[] = {"<size=1e30>", "<size=1>", "</size>", "<color=",      "#FFFFFF>",
                                            "\xF4\x90",    "\xE4",     "\r\n",    "\xEF\xBF\xBF", "\t",
                                            "中",          " ",        {"\0", 1}};
    Text& text = MakeText(R"("ellipsis": true, "minFontSize": 28, "outlineWidth": 2)");
    // The seed is fixed and the standard defines what mt19937 yields, so each run tries the same
    // strings.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        for (int i = 0; i < 12; ++i) bytes += kPieces[random() % std::size(kPieces)];
        text.SetText(bytes);
        // Sizes run through -40, 0, 40, 80 and 120, so empty and negative boxes are tried too.
        text.Owner().SetSize(Vec2(round % 5 * 40 - 40));
        canvas->DrawFor(*camera);
        ASSERT_TRUE(std::isfinite(text.PreferredWidth() + text.PreferredHeight()));
    }
}

}  // namespace
}  // namespace Yoln::Testing
