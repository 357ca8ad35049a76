#pragma once

#include <string>
#include <string_view>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A backdrop for a player's home.
struct Scene final : ConfigRecord {
    std::string Prefab;  ///< template under "Prefabs/Scenes/"

    static ProtoSchema<Scene> Schema();

    std::string Name() const;
    std::string NameKey() const { return "scene_name_" + id; }
};

struct SceneConst final : IConfigXMLConst<Scene> {
    SceneConst() : IConfigXMLConst("SceneConst", {"scene.xml"}) {}

    static const Scene* GetByPrefab(std::string_view prefab);
};

}  // namespace Yoln
