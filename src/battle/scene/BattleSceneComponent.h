#pragma once

#include <map>

#include "core/Prelude.h"

namespace Yoln {

/// The root of the scene "BattleScene". It lays out each player's home, loads the main interface, stacks the cameras
/// and keeps the world camera (its child "Main Camera") on the viewed home.
class BattleSceneComponent final : public Component {
public:
    /// Absent outside the battle scene.
    static Ref<BattleSceneComponent> Instance() { return _instance; }

    Ref<Camera> WorldCamera;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadMainUI();
    void LayOutHomes();
    void RequestHome(int homeIndex, const std::string& sceneName);
    /// Draws the main interface over the open screens, for its genre panel, or back under them.
    void RaiseMainUI(bool raised);
    void FollowViewedHome();

    static inline Ref<BattleSceneComponent> _instance;

    Ref<Camera> _mainUICamera;
    std::map<int, Ref<Node>> _homes;  // the decor by home index; absent until it has arrived
};

}  // namespace Yoln
