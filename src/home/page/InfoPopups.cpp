/*
 * Wires the buttons of two explanatory popups so that a press on them closes the popup.
 */
#include "home/page/InfoPopups.h"

#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIInviteView::Describe(Fields<UIInviteView>& fields) {
    fields.Inherit<BaseView>().Add("btnBack", &UIInviteView::btnBack).Add("buttonGet", &UIInviteView::buttonGet);
}

void UIInviteView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    for (const auto& button : {btnBack, buttonGet}) button->SetOnClick([this] { CloseSelf(); });
}

void UIBountyPop::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The button is taken from the popup's own node, so no field has to be described.
    Owner().Get<ButtonObject>().SetOnClick([this] { CloseSelf(); });
}

}  // namespace Yoln
