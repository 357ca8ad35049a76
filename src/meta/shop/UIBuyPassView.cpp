/*
 * Shows the price of the season pass and takes the purchase through three steps: btnGet opens the
 * coupon popup, its payment callback sends the request, and the reply closes this view and runs
 * onBuyEnd. A click on the popup's root button closes it without running onBuyEnd.
 */
#include "meta/shop/UIBuyPassView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Shop.h"
#include "engine/ui/Text.h"
#include "meta/shop/UICashPonContext.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr const char* kSeasonPassRow = "10";

// Both the label and the bill read the price here, so the two agree; a missing row gives 0.
int Price() {
    const Shop* pass = ConfigMgr::Instance().Get<Shop>(kSeasonPassRow);
    return pass ? pass->cost : 0;
}

}  // namespace

void UIBuyPassView::Describe(Fields<UIBuyPassView>& fields) {
    fields.Inherit<BaseView>().Add("btnGet", &UIBuyPassView::btnGet);
}

void UIBuyPassView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    btnGet->SetOnClick([this] { OnBtnGetClick(); });
    btnGet->Owner().Get<Text>("Text").SetText(std::to_string(Price()));
    Owner().Get<ButtonObject>().SetOnClick([this] { CloseSelf(); });
}

void UIBuyPassView::OnBtnGetClick() {
    ContextMgr::Instance().Open<UICashPonContext>(Price(), Bind([this] { OnBtnGetConfirmed(); }));
}

void UIBuyPassView::OnBtnGetConfirmed() {
    // The opener hears of the reply even if the player has dismissed this popup meanwhile.
    const auto close = Bind([this] { CloseSelf(); });
    // onBuyEnd is copied out of the context now, so the reply does not have to look it up in a
    // view that may be closed.
    APIMgr::Instance().buyPass(false, [close, onBuyEnd = ContextAs<UIBuyPassContext>().onBuyEnd] {
        close();
        if (onBuyEnd) onBuyEnd();
    });
}

}  // namespace Yoln
