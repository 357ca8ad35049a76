#pragma once

#include <functional>
#include <map>

#include "core/MonoSingleton.h"
#include "core/media/AtlasMap.h"
#include "engine/ui/Sprite.h"

namespace Yoln {

/// Hands out sprites, and keeps those from archives for the whole run. A cached answer comes inside the call; a failure
/// answers null. A component passes its callback through `Bind`.
class SpriteLoader final : public MonoSingleton<SpriteLoader> {
public:
    using Callback = std::function<void(SpritePtr)>;
    using DownloadCallback = std::function<void(const std::string& uri, SpritePtr)>;

    /// Reads the index of the atlases; until then every atlas sprite is null.
    void Init(std::function<void()> finished);
    bool HasIndex() const { return !_atlasMaps.empty(); }
    /// Whether that atlas has been loaded; one that could not be stays absent.
    bool HasAtlas(std::string_view atlasName) const { return _cacheAtlas.contains(std::string(atlasName)); }

    /// A sprite of an atlas. An empty name gives the question mark.
    void Load(std::string atlasName, std::string textureName, Callback loadFinished);
    /// A sprite that is stored by itself in an archive.
    void LoadSprite(const std::string& bundleName, const std::string& textureName, Callback loadFinished);
    /// Downloads a picture over http or https, anew on every call.
    void LoadByRequest(std::string uri, DownloadCallback loadFinished);

    bool TextureInAtlas(std::string_view atlasName, std::string_view spriteName) const;
    void OnAtlasRequested(const std::string& tag, SpriteAtlas::Answer action);
    void UnloadAtlas(const std::string& atlasName);
    void Clean();

private:
    SpritePtr TakeSprite(const SpriteAtlas* atlas, const std::string& atlasName, const std::string& textureName);

    std::map<std::string, std::shared_ptr<SpriteAtlas>> _cacheAtlas;
    /// By "atlas/sprite" or "archive@sprite".
    std::map<std::string, SpritePtr> _cacheSprite;
    std::vector<AtlasMap> _atlasMaps;
};

}  // namespace Yoln
