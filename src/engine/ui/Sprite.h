#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace Yoln::Engine {

/// A part of a texture.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kEnding = ".sprite";
    static std::shared_ptr<Sprite> Read(Archive& archive, const std::string& name);
    /// All of a texture.
    static std::shared_ptr<Sprite> Of(TexturePtr texture, Vec2 pivot = Vec2(0.5f));

    /// In pixels.
    Vec2 Size() const { return rect.Size(); }
    Rect OuterUv() const;
    /// Less the border.
    Rect InnerUv() const;

    TexturePtr texture;
    /// In pixels from the texture's lower left corner.
    Rect rect;
    /// As a fraction of the size.
    Vec2 pivot{0.5f};
    /// The edges that nine-slicing does not stretch, in pixels.
    Insets border;
    /// Transparent pixels trimmed off each side.
    Insets padding;
    /// Pixels to one canvas unit.
    float pixelsPerUnit = 1;
    /// Shares its texture with others, so it cannot repeat by wrapping.
    bool packed = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

class SpriteAtlas final : public Asset {
public:
    using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestHandler = std::function<void(const std::string& tag, Answer answer)>;

    static constexpr std::string_view kEnding = ".atlas";
    static std::shared_ptr<SpriteAtlas> Read(Archive& archive, const std::string& name);
    /// Who is asked when an image from a template needs an atlas that is not loaded. Without a handler, the engine
    /// loads it directly.
    static void SetRequestHandler(RequestHandler handler);

    /// A new sprite on every call, or null.
    SpritePtr GetSprite(const std::string& spriteName) const;
};

}  // namespace Yoln::Engine
