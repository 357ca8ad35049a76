#include "core/scenes/SceneMgr.h"

#include "battle/BattleSimulator.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

void SceneMgr::SwitchTo(std::string scene) {
    BattleSimulator::Instance().Quit();
    ContextMgr::Instance().Clean();
    Scenes::Load(std::move(scene));
}

}  // namespace Yoln
