/*
 * Shows the context's tip about a scope, with one button to leave the page.
 */
#include "meta/settings/UIOpenScopeSettingView.h"

#include "engine/ui/Text.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIOpenScopeSettingView::Describe(Fields<UIOpenScopeSettingView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_button", &UIOpenScopeSettingView::m_button)
        .Add("m_tipsText", &UIOpenScopeSettingView::m_tipsText);
}

void UIOpenScopeSettingView::OnCreate() {
    m_button->SetOnClick([this] {
        // For "scope.userInfo" the tap does nothing and the page stays open; with any other scope
        // it pops the current page.
        if (ContextAs<UIOpenScopeSettingContext>().Scope != "scope.userInfo") ContextMgr::Instance().Pop();
    });
}

void UIOpenScopeSettingView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    m_tipsText->SetText(ContextAs<UIOpenScopeSettingContext>().ScopeTips);
}

}  // namespace Yoln
