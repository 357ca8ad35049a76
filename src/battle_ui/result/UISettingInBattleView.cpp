/*
 * Wires the two working parts of the in-battle menu: a tap around it pops a screen, and the quit
 * button hands over to QuitOrSurrender.
 */
#include "battle_ui/result/UISettingInBattleView.h"

#include "battle_ui/result/Surrender.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UISettingInBattleView::Describe(Fields<UISettingInBattleView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_raycast", &UISettingInBattleView::m_raycast)
        .Add("m_ai", &UISettingInBattleView::m_ai)
        .Add("m_setting", &UISettingInBattleView::m_setting)
        .Add("m_profile", &UISettingInBattleView::m_profile)
        .Add("m_share", &UISettingInBattleView::m_share)
        .Add("m_help", &UISettingInBattleView::m_help)
        .Add("m_quit", &UISettingInBattleView::m_quit);
}

void UISettingInBattleView::OnCreate() {
    // Pop names no view, so this counts on the menu being the current screen when it is tapped.
    m_raycast->SetOnClick([] { ContextMgr::Instance().Pop(); });
    m_quit->SetOnClick([] { QuitOrSurrender(); });
}

}  // namespace Yoln
