/*
 * Keeps the chosen backdrop as an index into the owned list.
 */
#include "net/account/UserInfoVO.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Scene.h"
#include "core/util/Strings.h"

namespace Yoln {

std::vector<std::string> UserInfoVO::Tasks() const {
    return Split(tasks, ',');
}

void UserInfoVO::SetCurrentSceneIndex(int index) {
    const int count = static_cast<int>(BgList.size());
    // With three backdrops, -1 becomes 2 and 3 becomes 0. An empty list gives 0.
    if (index < 0) index = std::max(count - 1, 0);
    _currentSceneIndex = index < count ? index : 0;
}

// Not const, because an empty list is filled here with the table's first row.
const Scene* UserInfoVO::CurrentScene() {
    if (BgList.empty()) {
        const auto scenes = ConfigMgr::Instance().GetAll<Scene>();
        if (scenes.empty()) return nullptr;
        BgList = {scenes.front()};
    }
    // The index is not wrapped again here, so set it anew after shortening `BgList`.
    return BgList.at(_currentSceneIndex);
}

// A name without a row is ignored. Duplicates are not filtered out.
void UserInfoVO::AppendToBgList(std::string_view scene) {
    if (const Scene* row = SceneConst::GetByPrefab(scene)) BgList.push_back(row);
}

}  // namespace Yoln
