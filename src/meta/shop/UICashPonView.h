#pragma once

#include "meta/shop/UICashPonContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// Confirms a price in coupons. The server deducts them, with the purchase that follows.
class UICashPonView final : public OneShotView {
public:
    static void Describe(Fields<UICashPonView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void SetView();
    void OnButtonClick();
    void OnRaycastClick();

    Ref<ButtonObject> raycast, button;
    Ref<Text> money, leftCashPon, cashPon, costMoney, title;
};

}  // namespace Yoln
