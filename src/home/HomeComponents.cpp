/*
 * Passes the home screen's component types to RegisterComponents in four groups: pages and popups,
 * treasure boxes, badges, and the shell around them.
 */
#include "home/HomeComponents.h"

#include "home/badges/RedPointNode.h"
#include "home/badges/UpdateableRedPoint.h"
#include "home/box/BoxComponent.h"
#include "home/box/BoxGroupComponent.h"
#include "home/box/BoxHost.h"
#include "home/box/HomeTreasureBox.h"
#include "home/box/UIHomeLostWinView.h"
#include "home/box/UIOpenBoxView.h"
#include "home/page/InfoPopups.h"
#include "home/page/UIHomeBattleView.h"
#include "home/profile/UIUserInfoView.h"
#include "home/shell/BannerMgr.h"
#include "home/shell/ButtonBig.h"
#include "home/shell/HomeMenusComponent.h"
#include "home/shell/HomeUIComponent.h"
#include "home/shell/SceneUIComponent.h"
#include "home/shell/UICampView.h"
#include "home/shell/UserCashInfo.h"

namespace Yoln {

// A new home component that templates are to name belongs in one of these lists, with its header
// included above.
void RegisterHomeComponents() {
    RegisterComponents<UIBountyPop, UIHomeBattleView, UIInviteView, UIUserInfoView>();
    RegisterComponents<BoxComponent, BoxGroupComponent, BoxHost, HomeTreasureBox, UIHomeLostWinView, UIOpenBoxView>();
    // The base RedPointNode is listed beside its subclass, because it also serves as a plain
    // badge.
    RegisterComponents<MainLineTaskButton, RedPointNode, UpdateableRedPoint>();
    RegisterComponents<BannerItem, BannerMgr, ButtonBig, HomeMenusComponent, HomeUIComponent, SceneUIComponent,
                       UICampView, UserCashInfo>();
}

}  // namespace Yoln
