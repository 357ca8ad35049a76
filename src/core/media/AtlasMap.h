#pragma once

#include <string>
#include <vector>

#include "core/config/ProtoSchema.h"
#include "engine/ui/Sprite.h"

namespace Yoln {

/// One entry of the atlas index. An atlas may have several.
struct AtlasMap {
    static ProtoSchema<AtlasMap> Schema() { return {"AtlasMap", {{1, &AtlasMap::Atlas}, {2, &AtlasMap::Sprites}}}; }

    AtlasMap() = default;
    AtlasMap(std::string atlas, const std::vector<Engine::SpritePtr>& sprites) : Atlas(std::move(atlas)) {
        for (const auto& sprite : sprites) {
            if (sprite) Sprites.push_back(sprite->name);
        }
    }

    std::string Atlas;
    std::vector<std::string> Sprites;
};

}  // namespace Yoln
