#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Yoln::Engine {

class Font final : public Asset {
public:
    static constexpr std::string_view kEnding = ".font";
    static std::shared_ptr<Font> Read(Archive& archive, const std::string& name);
};

using FontPtr = std::shared_ptr<Font>;

/// UTF-8 text with `<color=#RRGGBB[AA]>` and `<size=N>` tags, quoted or not, nested.
///
/// Fields: text, font, fontSize, alignment, wrap (default true), lineSpacing, richText (default true), minFontSize
/// (shrinks to fit down to this; 0 never), ellipsis (cuts what still does not fit), outlineColor, outlineWidth,
/// shadowColor, shadowOffset.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    /// Outside text (a nickname, a chat line) made safe to splice between tags: it will show exactly as it is.
    static std::string Escape(std::string_view plain);

    const std::string& GetText() const;
    void SetText(std::string text);
    /// Shows outside text exactly as it is.
    void SetLiteral(std::string_view plain);
    /// What a reader sees: the text without its tags.
    std::string VisibleText() const;

    const FontPtr& GetFont() const;
    void SetFont(FontPtr font);
    int FontSize() const;
    void SetFontSize(int size);
    void SetAlignment(Alignment alignment);
    void SetOutlineColor(Color color);
    void SetOutlineWidth(float width);

    /// Unwrapped, and at the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override;
};

}  // namespace Yoln::Engine
