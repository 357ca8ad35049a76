/*
 * Answers sprite requests from a cache, from atlases, from single archive entries or from
 * downloads. `Init` must read the index first, because `TakeSprite` gives nothing that the index
 * does not list. A request for an atlas sprite goes through `OnAtlasRequested`, which also serves
 * the engine's own atlas requests, and the result is cached on the way back. Downloads run as a
 * routine and touch no cache.
 */
#include "core/media/SpriteLoader.h"

#include <algorithm>

#include "core/config/ProtoBufUtil.h"
#include "core/resources/ResourceMgr.h"
#include "engine/http/WebRequest.h"

namespace Yoln {
namespace {

// The address of a download comes from a notice or from another player.
constexpr std::size_t kMostDownloadBytes = 8u << 20;
// 4,194,304 pixels in total. The byte limit does not cover this, since a small compressed file can
// unpack into a very large picture.
constexpr std::int64_t kMostDownloadPixels = 2048 * 2048;
constexpr std::chrono::seconds kDownloadTimeout(20);

void Answer(const SpriteLoader::Callback& loadFinished, SpritePtr sprite) {
    if (loadFinished) loadFinished(std::move(sprite));
}

Routine Download(std::string uri, SpriteLoader::DownloadCallback loadFinished) {
    const WebRequest request({.url = uri, .mostBytes = kMostDownloadBytes, .timeout = kDownloadTimeout});
    while (!request.IsDone()) co_await NextFrame();

    SpritePtr sprite;
    const bool fetched = request.GetResult() == WebRequest::Result::Success;
    // A failed request and an undecodable body both end as an empty picture, so the caller still
    // gets its answer, with the address and a null sprite.
    if (auto picture = fetched ? Picture::Decode(request.Body(), kMostDownloadPixels) : std::nullopt) {
        sprite = Sprite::Of(Texture::FromPicture(std::move(*picture)), Vec2(0));
        sprite->name = uri;
    }
    if (loadFinished) loadFinished(uri, sprite);
}

}  // namespace

void SpriteLoader::Init(std::function<void()> finished) {
    ResourceMgr::Instance().Load<TextAsset>(
        "Atlas/Helper", "Helper", Bind([this, finished](const auto& file) {
            auto index = file ? ProtoBufUtil::Deserialize<PBConfigList<AtlasMap>>(file->bytes) : std::nullopt;
            _atlasMaps = index ? std::move(index->dataList) : std::vector<AtlasMap>();
            SpriteAtlas::SetRequestHandler(Bind(std::bind_front(&SpriteLoader::OnAtlasRequested, this)));
            // Any sprite of this atlas would do: it is the atlas that the first screens need at once.
            Load("UI", "hp_bar_bg", [finished](const SpritePtr&) {
                // Called whatever the sprite is, null included, so start-up does not depend on
                // that sprite being found.
                if (finished) finished();
            });
        }));
}

void SpriteLoader::Load(std::string atlasName, std::string textureName, Callback loadFinished) {
    // One empty name replaces both: an atlas "Hero" without a sprite name becomes "UI/qm", not
    // "Hero/qm".
    if (atlasName.empty() || textureName.empty()) {
        atlasName = "UI";
        textureName = "qm";
    }
    if (const auto cached = _cacheSprite.find(atlasName + "/" + textureName); cached != _cacheSprite.end()) {
        return Answer(loadFinished, cached->second);
    }
    OnAtlasRequested(atlasName, [=, this](const std::shared_ptr<SpriteAtlas>& atlas) {
        Answer(loadFinished, TakeSprite(atlas.get(), atlasName, textureName));
    });
}

void SpriteLoader::LoadSprite(const std::string& bundleName, const std::string& textureName, Callback loadFinished) {
    // The "@" keeps these apart from atlas sprites in the shared cache: "UI@qm" and "UI/qm" are
    // two entries.
    const std::string key = bundleName + "@" + textureName;
    if (const auto cached = _cacheSprite.find(key); cached != _cacheSprite.end()) {
        return Answer(loadFinished, cached->second);
    }
    ResourceMgr::Instance().Load<Sprite>(bundleName, textureName, Bind([this, key, loadFinished](SpritePtr sprite) {
                                             // A failure is not cached, so the next request tries
                                             // again. When two loads of one key overlap, the first
                                             // result stays in the cache.
                                             if (sprite) _cacheSprite.emplace(key, sprite);
                                             Answer(loadFinished, sprite);
                                         }));
}

void SpriteLoader::LoadByRequest(std::string uri, DownloadCallback loadFinished) {
    StartRoutine(Download(std::move(uri), std::move(loadFinished)));
}

bool SpriteLoader::TextureInAtlas(std::string_view atlasName, std::string_view spriteName) const {
    // The search goes on past an entry of the right atlas that lacks the sprite, because a second
    // entry of that atlas may list it.
    return std::ranges::any_of(_atlasMaps, [&](const AtlasMap& entry) {
        return entry.Atlas == atlasName && std::ranges::find(entry.Sprites, spriteName) != entry.Sprites.end();
    });
}

void SpriteLoader::OnAtlasRequested(const std::string& tag, SpriteAtlas::Answer action) {
    if (const auto cached = _cacheAtlas.find(tag); cached != _cacheAtlas.end()) return action(cached->second);
    ResourceMgr::Instance().Load<SpriteAtlas>("Atlas/" + tag, tag, Bind([this, tag, action](const auto& atlas) {
                                                  if (atlas) _cacheAtlas.emplace(tag, atlas);
                                                  action(atlas);
                                              }));
}

void SpriteLoader::UnloadAtlas(const std::string& atlasName) {
    std::erase_if(_cacheSprite,
                  [&](const auto& entry) { return entry.first.find(atlasName + "/") != entry.first.npos; });
    _cacheAtlas.erase(atlasName);
}

void SpriteLoader::Clean() {
    SpriteAtlas::SetRequestHandler({});
    // The cache is emptied before the assets are unloaded. The pointer needs no check, since
    // `OnAtlasRequested` stores no null atlas.
    for (const auto& [name, atlas] : std::exchange(_cacheAtlas, {})) {
        ResourceMgr::Instance().UnloadAsset("Atlas/" + name, *atlas);
    }
    _cacheSprite.clear();
}

SpritePtr SpriteLoader::TakeSprite(const SpriteAtlas* atlas, const std::string& atlasName,
                                   const std::string& textureName) {
    if (!atlas || !TextureInAtlas(atlasName, textureName)) return nullptr;
    // Several requests may have waited for the same atlas; `emplace` then returns the sprite that
    // the first of them stored.
    return _cacheSprite.emplace(atlasName + "/" + textureName, atlas->GetSprite(textureName)).first->second;
}

}  // namespace Yoln
