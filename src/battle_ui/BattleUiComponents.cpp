#include "battle_ui/BattleUiComponents.h"

#include "battle_ui/bars/BarButtons.h"
#include "battle_ui/bars/MainUIBottomComponent.h"
#include "battle_ui/bars/MainUITopComponent.h"
#include "battle_ui/bars/MainUIUserComponent.h"
#include "battle_ui/bars/UIEarnView.h"
#include "battle_ui/bars/UIModeView.h"
#include "battle_ui/bubbles/BubbleFollowed.h"
#include "battle_ui/bubbles/BubblePetComponent.h"
#include "battle_ui/bubbles/BubblesMgr.h"
#include "battle_ui/equipment/UIEquipmentView.h"
#include "battle_ui/genre/CardInGenreComponent.h"
#include "battle_ui/genre/GenreInMainUI.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/genre/GenreView.h"
#include "battle_ui/players/UIUserItemInBattle.h"
#include "battle_ui/players/UIUsersInBattleView.h"
#include "battle_ui/status/MarkComponent.h"
#include "battle_ui/status/StatusBarInBattle.h"
#include "battle_ui/store/CardComponent.h"
#include "battle_ui/store/PriceComponent.h"
#include "battle_ui/store/UIStoreView.h"

namespace Yoln {

void RegisterBattleUiComponents() {
    RegisterComponents<MainUITopComponent, MainUIBottomComponent, MainUIBottomButton, MainUIUserComponent,
                       ReadyButtonComponent, MenuButton, ReportButton, UIEarnView, UIModeView>();
    RegisterComponents<UIStoreView, CardComponent, PriceComponent>();
    RegisterComponents<GenreInMainUI, GenreItemComponent, GenreView, CardInGenreComponent>();
    RegisterComponents<UIEquipmentView, UIUsersInBattleView, UIUserItemInBattle>();
    RegisterComponents<StatusBarInBattle, MarkComponent, BubblesMgr, BubbleFollowed, BubblePetComponent>();
}

}  // namespace Yoln
