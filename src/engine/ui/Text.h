#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Yoln::Engine {

struct TextLayout;

/// UTF-8 text with `<color=#RRGGBB[AA]>` and `<size=N>` tags, quoted or not, nested.
///
/// Fields: text, font, fontSize, alignment, wrap (default true), lineSpacing, richText (default true), minFontSize
/// (shrinks to fit down to this; 0 never), ellipsis (cuts what still does not fit), outlineColor, outlineWidth. A line
/// is 1.25 times as high as its font size, and `lineSpacing` multiplies that.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    static void Describe(Fields<Text>& fields);
    /// Outside text (a nickname, a chat line) made safe to splice between tags: it will show exactly as it is.
    static std::string Escape(std::string_view plain);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Shows outside text exactly as it is.
    void SetLiteral(std::string_view plain);
    /// What a reader sees: the text without its tags.
    std::string VisibleText() const;

    /// "fonts/font" unless another is set.
    const FontPtr& GetFont() const;
    void SetFont(FontPtr font);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    void SetAlignment(Alignment alignment);
    void SetOutlineWidth(float width);

    /// Unwrapped, and at the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    std::optional<float> PreferredLength(int axis) const override;
    /// The middle of a caret that stands before that visible character, in the node's space.
    Vec2 CaretPosition(int index) const;
    void SetWrap(bool wrap);

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override { return _page; }
    void OnPixelScale(float canvas, float own) override;

private:
    template <class V>
    void SetAndReflow(V& member, V value);
    /// What has been worked out from the present text, font and size.
    struct Cache;
    Cache& Cached() const;
    const TextLayout& Layout() const;
    /// False when the glyph page ran out of room.
    bool AddGlyphs(GraphicMesh& mesh, Color color, bool tagColors, float stroke) const;

    std::string _text;
    FontPtr _font;
    int _fontSize = 32;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _richText = true;
    int _minFontSize = 0;
    bool _ellipsis = false;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;

    mutable std::unique_ptr<Cache> _cache;
    TexturePtr _page;
    /// Pixels to one unit: as the glyphs were rasterised, and as last drawn.
    float _rasterScale = 0;
    float _drawnScale = 0;
};

}  // namespace Yoln::Engine
