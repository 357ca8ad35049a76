/*
 * Calls the registration of each area in turn, core first; main runs it once the Runtime exists
 * and before the first scene loads, since templates may name these components.
 */
#include "app/GameComponents.h"

#include "battle/BattleComponents.h"
#include "battle_ui/BattleUiComponents.h"
#include "core/CoreComponents.h"
#include "guide/GuideComponents.h"
#include "home/HomeComponents.h"
#include "meta/MetaComponents.h"
#include "ui/UiComponents.h"

namespace Yoln {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterBattleComponents();
    RegisterUiComponents();
    RegisterBattleUiComponents();
    RegisterHomeComponents();
    RegisterGuideComponents();
    RegisterMetaComponents();
}

}  // namespace Yoln
