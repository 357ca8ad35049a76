#pragma once

#include "meta/shop/UIAskMallContext.h"
#include "meta/shop/UIMallView.h"

namespace Yoln {

/// One section of the shop as a popup, for a player who holds too little. It closes after a purchase.
class UIAskMallView final : public UIMallView {
public:
    static void Describe(Fields<UIAskMallView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void onBuyGoldPostFinished() override { PendingClose(); }
    void onBuyGoldFinished() override {}
    void onBuyBoxTicketPostFinished() override { PendingClose(); }
    void onBuyBoxTicketFinished() override {}
    void onBuyFramePostFinished() override { PendingClose(); }
    void onBuyFrameFinished() override {}

    void SetView();
    void SetGiveUpButton(const char* sprite, float height, Color colour);
    void onButtonCancelClick() { HideAnim(true); }
    void onButtonCloseClick() { HideAnim(false); }
    void HideAnim(bool cancel);
    void OnHideAnimEnd();
    /// Without `onCancel`, and without going back to the context's parent.
    void PendingClose() { CloseSelf(); }

    Ref<ButtonObject> btnCancel, btnClose;
    bool isEntered = false;
    bool _hiding = false;
};

}  // namespace Yoln
