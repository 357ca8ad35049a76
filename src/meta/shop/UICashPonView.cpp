/*
 * Compares a price with the player's coupons and lets the purchase go on only if they cover it.
 * OnCreate wires the two buttons, and Enter refreshes the figures. Paying and dismissing both copy
 * the context, close the view and only then run the callbacks, so that a callback can open another
 * popup after this one has closed.
 */
#include "meta/shop/UICashPonView.h"

#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UICashPonView::Describe(Fields<UICashPonView>& fields) {
    fields.Inherit<BaseView>()
        .Add("raycast", &UICashPonView::raycast)
        .Add("button", &UICashPonView::button)
        .Add("money", &UICashPonView::money)
        .Add("leftCashPon", &UICashPonView::leftCashPon)
        .Add("cashPon", &UICashPonView::cashPon)
        .Add("costMoney", &UICashPonView::costMoney)
        .Add("title", &UICashPonView::title);
}

void UICashPonView::OnCreate() {
    button->SetOnClick([this] { OnButtonClick(); });
    raycast->SetOnClick([this] { OnRaycastClick(); });
}

void UICashPonView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    SetView();
}

void UICashPonView::SetView() {
    const int price = ContextAs<UICashPonContext>().costMoney;
    const int coupons = DataMgr::Instance().CashCoupon();
    money->SetText(std::to_string(price));
    leftCashPon->SetText(std::to_string(coupons));
    cashPon->SetText(fmt::format("-{}", price));
    // What the coupons leave unpaid: a price of 60 gives 15 with 45 coupons, and 0 with 100.
    costMoney->SetText(std::to_string(std::max(price - coupons, 0)));
}

void UICashPonView::OnButtonClick() {
    const UICashPonContext bill = ContextAs<UICashPonContext>();
    if (DataMgr::Instance().CashCoupon() < bill.costMoney) {
        // Too few coupons leave the popup open, and onPay does not run.
        ToptipManager::AddAlert("本次测试仅限使用代金券支付");
        return;
    }
    CloseSelf();
    if (bill.onPay) bill.onPay();
}

void UICashPonView::OnRaycastClick() {
    const UICashPonContext bill = ContextAs<UICashPonContext>();
    CloseSelf();
    if (bill.onClose) bill.onClose();
    if (bill.onCancel) bill.onCancel();
}

}  // namespace Yoln
