/*
 * Describes a backdrop row, looks up its name and finds a row by its template.
 */
#include "core/config/records/Scene.h"

#include "core/config/ConfigMgr.h"
#include "core/localize/i18n.h"

namespace Yoln {

ProtoSchema<Scene> Scene::Schema() {
    return {"Scene", {{1, &Scene::id}, {3, &Scene::Prefab}}};
}

std::string Scene::Name() const {
    return i18n::_(NameKey(), "");
}

// Needs the exact `Prefab` text, without the folder.
const Scene* SceneConst::GetByPrefab(std::string_view prefab) {
    return ConfigMgr::Instance().Find<Scene>([&](const Scene& row) { return row.Prefab == prefab; });
}

}  // namespace Yoln
