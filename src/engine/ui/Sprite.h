#pragma once

#include <functional>
#include <map>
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

    /// The atlas of that tag, if it is loaded.
    static std::shared_ptr<SpriteAtlas> Loaded(const std::string& tag);
    /// Answers at once when the atlas is loaded, or else when it has been; with null when it cannot be.
    static void Request(const std::string& tag, Answer answer);

    /// A new sprite on every call, or null.
    SpritePtr GetSprite(const std::string& spriteName) const;

private:
    std::map<std::string, Sprite> _sprites;
};

/// A sprite as a template names it: at hand, or waiting for its atlas.
struct SpriteSlot {
    bool IsWaiting() const { return !atlas.empty(); }
    /// Takes the sprite from the atlas that it waited for.
    void Fill(const SpriteAtlas& from);

    SpritePtr sprite;
    std::string atlas;
    std::string name;
};

void ReadField(const FieldValue& value, SpriteSlot& field);
/// Unlike a slot, this loads the sprite's atlas at once.
void ReadField(const FieldValue& value, SpritePtr& field);

}  // namespace Yoln::Engine
