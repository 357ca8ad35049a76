#pragma once

#include "core/MonoSingleton.h"

namespace Yoln {

/// Leaves for another scene: quits the match, closes every screen and starts the load.
class SceneMgr final : public MonoSingleton<SceneMgr> {
public:
    void Switch2HomeScene() { SwitchTo("HomeScene"); }
    void Switch2LoginScene() { SwitchTo("LoginScene"); }

private:
    static void SwitchTo(std::string scene);
};

}  // namespace Yoln
