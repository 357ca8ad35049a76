/*
 * Reads sprites and atlases from JSON entries and pictures in an archive, and finds atlases by
 * tag. The shared `atlases` holds weak links to what has been read, strong ones to what was
 * requested, and the answers still waiting for the handler. A SpriteSlot read from text can wait
 * for its atlas through Request and Fill, while a SpritePtr field loads it on the spot.
 */
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {
namespace {

using Json = nlohmann::ordered_json;
using AtlasPtr = std::shared_ptr<SpriteAtlas>;

constexpr std::string_view kDefaultAtlas = "UI";

struct Atlases {
    SpriteAtlas::RequestHandler handler;
    std::map<std::string, std::weak_ptr<SpriteAtlas>> loaded;
    /// Those that templates have asked for, which stay for the whole run.
    std::map<std::string, AtlasPtr> kept;
    std::map<std::string, std::vector<SpriteAtlas::Answer>> waiting;
};

RunLocal<Atlases> atlases;

template <class T>
void ReadOptional(const Json& json, const char* key, T& field) {
    // A missing key leaves the field at its default.
    if (json.contains(key)) ReadField(FieldValue(json[key]), field);
}

void ReadProperties(const Json& json, Sprite& sprite) {
    ReadOptional(json, "pivot", sprite.pivot);
    ReadOptional(json, "border", sprite.border);
    ReadOptional(json, "padding", sprite.padding);
    ReadOptional(json, "pixelsPerUnit", sprite.pixelsPerUnit);
    if (sprite.pixelsPerUnit <= 0) throw std::runtime_error("pixelsPerUnit is not positive");
}

TexturePtr LoadPicture(Archive& archive, const std::string& name) {
    auto texture = archive.Load<Texture>(name);
    if (!texture) throw std::runtime_error(fmt::format("the picture {} cannot be read", name));
    return texture;
}

AtlasPtr LoadAtlasNow(const std::string& tag) {
    const AtlasPtr loaded = SpriteAtlas::Loaded(tag);
    // The strong reference matters even for an atlas already loaded, as `loaded` alone would let
    // it go.
    return atlases->kept[tag] = loaded ? loaded : Assets::Load<SpriteAtlas>("Atlas/" + tag);
}

}  // namespace

SpritePtr Sprite::Read(Archive& archive, const std::string& name) {
    const SpritePtr sprite = Of(LoadPicture(archive, name));
    // The sprite starts as the whole picture with a central pivot; the JSON then replaces the
    // properties that it names.
    ReadProperties(Json::parse(archive.ReadEntry(name + std::string(kEnding))), *sprite);
    return sprite;
}

SpritePtr Sprite::Of(TexturePtr texture, Vec2 pivot) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect.max = texture->Size();
    sprite->pivot = pivot;
    // Moved last, because the name and the size are read through it.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::OuterUv() const {
    const Vec2 size = texture->Size();
    // Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5.
    return {rect.min / size, rect.max / size};
}

Rect Sprite::InnerUv() const {
    const Vec2 size = texture->Size();
    return {(rect.min + Vec2(border.left, border.bottom)) / size, (rect.max - Vec2(border.right, border.top)) / size};
}

AtlasPtr SpriteAtlas::Read(Archive& archive, const std::string& name) {
    const Json json = Json::parse(archive.ReadEntry(name + std::string(kEnding)));
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [spriteName, entry] : json.at("sprites").items()) {
        Sprite& sprite = atlas->_sprites[spriteName];
        sprite.name = spriteName;
        sprite.packed = true;
        // Page 2 of an atlas named UI is the picture UI.2.
        sprite.texture = LoadPicture(archive, fmt::format("{}.{}", name, entry.at("page").get<int>()));
        const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
        // The entry counts y down from the top of the page, the sprite's rectangle up from the
        // bottom. On a page 256 high, y 16 with height 32 gives a top of 240 and a bottom of 208.
        const float top = static_cast<float>(sprite.texture->Size().y) - y;
        sprite.rect = {{x, top - height}, {x + width, top}};
        ReadProperties(entry, sprite);
    }
    atlases->loaded[name] = atlas;
    return atlas;
}

void SpriteAtlas::SetRequestHandler(RequestHandler handler) {
    atlases->handler = std::move(handler);
}

AtlasPtr SpriteAtlas::Loaded(const std::string& tag) {
    // An unknown tag gets an empty entry here, which locks to null just like an atlas that has
    // been freed.
    return atlases->loaded[tag].lock();
}

void SpriteAtlas::Request(const std::string& tag, Answer answer) {
    // A loaded atlas goes through LoadAtlasNow as well, so that it is kept from then on.
    if (Loaded(tag) || !atlases->handler) return answer(LoadAtlasNow(tag));
    auto& waiting = atlases->waiting[tag];
    waiting.push_back(std::move(answer));
    // The first to wait for a tag asks the handler; later ones join the queue and share its
    // answer.
    if (waiting.size() > 1) return;
    atlases->handler(tag, [tag](AtlasPtr atlas) {
        atlases->kept[tag] = atlas;
        // The queue is emptied before the answers run, so a request made from one of them does not
        // alter the list being walked.
        for (const Answer& waiter : std::exchange(atlases->waiting[tag], {})) waiter(atlas);
    });
}

SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const auto entry = _sprites.find(spriteName);
    // A copy that shares the texture, so changes to it leave the atlas's own sprite as it was.
    return entry == _sprites.end() ? nullptr : std::make_shared<Sprite>(entry->second);
}

void SpriteSlot::Fill(const SpriteAtlas& from) {
    sprite = from.GetSprite(name);
    if (!sprite) Log::Error("The atlas {} has no sprite {}", atlas, name);
    // Cleared even if the sprite was not found, so the slot stops waiting; the message above still
    // needs the name.
    atlas.clear();
}

void ReadField(const FieldValue& value, SpriteSlot& field) {
    field = {};
    const std::string text = value.AsText();
    if (text.starts_with('$')) {
        ReadField<Sprite>(value, field.sprite);
    } else if (!text.empty()) {
        // "Icons/Small/star" means sprite "star" in atlas "Icons/Small". Plain "star" is looked up
        // in the default atlas; npos + 1 wraps to 0, so the whole text becomes the name.
        const auto slash = text.rfind('/');
        field.atlas = slash == text.npos ? kDefaultAtlas : text.substr(0, slash);
        field.name = text.substr(slash + 1);
    }
}

void ReadField(const FieldValue& value, SpritePtr& field) {
    SpriteSlot slot;
    ReadField(value, slot);
    field = slot.sprite;
    // Empty text and direct references end here; empty text leaves the field null without an
    // error.
    if (!slot.IsWaiting()) return;
    if (const AtlasPtr atlas = LoadAtlasNow(slot.atlas)) field = atlas->GetSprite(slot.name);
    if (!field) value.Refuse("a sprite that exists");
}

}  // namespace Yoln::Engine
