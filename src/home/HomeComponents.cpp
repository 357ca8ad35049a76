#include "home/HomeComponents.h"

#include "home/page/InfoPopups.h"
#include "home/page/UIHomeBattleView.h"
#include "home/shell/BannerMgr.h"
#include "home/shell/ButtonBig.h"
#include "home/shell/HomeMenusComponent.h"
#include "home/shell/HomeUIComponent.h"
#include "home/shell/SceneUIComponent.h"
#include "home/shell/UICampView.h"
#include "home/shell/UserCashInfo.h"

namespace Yoln {

void RegisterHomeComponents() {
    RegisterComponents<UIBountyPop, UIHomeBattleView, UIInviteView>();
    RegisterComponents<BannerItem, BannerMgr, ButtonBig, HomeMenusComponent, HomeUIComponent, SceneUIComponent,
                       UICampView, UserCashInfo>();
}

}  // namespace Yoln
