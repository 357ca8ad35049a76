#include "battle_ui/BattleUiComponents.h"

#include "battle_ui/bars/BarButtons.h"
#include "battle_ui/bars/MainUIBottomComponent.h"
#include "battle_ui/bars/MainUITopComponent.h"
#include "battle_ui/bars/MainUIUserComponent.h"
#include "battle_ui/bars/UIEarnView.h"
#include "battle_ui/bars/UIModeView.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/store/CardComponent.h"
#include "battle_ui/store/PriceComponent.h"
#include "battle_ui/store/UIStoreView.h"

namespace Yoln {

void RegisterBattleUiComponents() {
    RegisterComponents<MainUITopComponent, MainUIBottomComponent, MainUIBottomButton, MainUIUserComponent,
                       ReadyButtonComponent, MenuButton, ReportButton, UIEarnView, UIModeView>();
    RegisterComponents<UIStoreView, CardComponent, PriceComponent>();
    RegisterComponents<GenreItemComponent>();
}

}  // namespace Yoln
