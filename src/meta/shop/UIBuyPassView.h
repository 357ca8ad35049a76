/*
 * Declares a popup whose btnGet first asks for coupons; OnBtnGetConfirmed, run after that payment
 * step, sends the purchase request.
 */
#pragma once

#include "meta/shop/UIBuyPassContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// Offers the paid season pass.
class UIBuyPassView final : public OneShotView {
public:
    static void Describe(Fields<UIBuyPassView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnBtnGetClick();
    void OnBtnGetConfirmed();

    Ref<ButtonObject> btnGet;
};

}  // namespace Yoln
