/*
 * Registers the component classes of the in-battle screens in a single call, sorted into groups by
 * the part of the screen they serve. It keeps no state of its own.
 */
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
#include "battle_ui/comparison/ComparisonItemComponent.h"
#include "battle_ui/comparison/UIComparisonView.h"
#include "battle_ui/equipment/UIEquipmentView.h"
#include "battle_ui/genre/CardInGenreComponent.h"
#include "battle_ui/genre/GenreInMainUI.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/genre/GenreView.h"
#include "battle_ui/hero/BaseHeroInMainUI.h"
#include "battle_ui/hero/BaseHeroItem.h"
#include "battle_ui/hero/EquipTooltipPanel.h"
#include "battle_ui/hero/ExpBallComponent.h"
#include "battle_ui/hero/UIHeroView.h"
#include "battle_ui/players/UIUserItemInBattle.h"
#include "battle_ui/players/UIUsersInBattleView.h"
#include "battle_ui/result/BattleResultItemComponent.h"
#include "battle_ui/result/UIBattleFinishedView.h"
#include "battle_ui/result/UIBattleResultView.h"
#include "battle_ui/result/UIDuanweiView.h"
#include "battle_ui/result/UIReportView.h"
#include "battle_ui/result/UISettingInBattleView.h"
#include "battle_ui/stats/UIStatView.h"
#include "battle_ui/status/MarkComponent.h"
#include "battle_ui/status/StatusBarInBattle.h"
#include "battle_ui/store/CardComponent.h"
#include "battle_ui/store/PriceComponent.h"
#include "battle_ui/store/UIStoreView.h"

namespace Yoln {

// The classes are template arguments, so the set is fixed at compile time: a new component needs
// its header included above and its name added to one of these lists.
void RegisterBattleUiComponents() {
    // Four of these, `MainUIBottomButton`, `ReadyButtonComponent`, `MenuButton` and
    // `ReportButton`, share the header BarButtons.h.
    RegisterComponents<MainUITopComponent, MainUIBottomComponent, MainUIBottomButton, MainUIUserComponent,
                       ReadyButtonComponent, MenuButton, ReportButton, UIEarnView, UIModeView>();
    RegisterComponents<UIStoreView, CardComponent, PriceComponent>();
    RegisterComponents<GenreInMainUI, GenreItemComponent, GenreView, CardInGenreComponent>();
    // The groups do not follow the folders strictly: equipment and players are registered together
    // here, as comparison and statistics are below.
    RegisterComponents<UIEquipmentView, UIUsersInBattleView, UIUserItemInBattle>();
    // What is drawn over the fighters: status bars with their marks, and the bubbles with the
    // classes that support them.
    RegisterComponents<StatusBarInBattle, MarkComponent, BubblesMgr, BubbleFollowed, BubblePetComponent>();
    // Besides the result screens this takes in the in-battle settings and the report view, whose
    // headers lie in the same folder.
    RegisterComponents<UIBattleResultView, BattleResultItemComponent, UIDuanweiView, UIBattleFinishedView,
                       UISettingInBattleView, UIReportView>();
    RegisterComponents<UIComparisonView, ComparisonItemComponent, UIStatView>();
    RegisterComponents<BaseHeroInMainUI, BaseHeroItem, EquipTooltipPanel, ExpBallComponent, UIHeroView>();
}

}  // namespace Yoln
