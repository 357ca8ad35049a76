#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The interest that the player's present money earns each turn.
class UIEarnView final : public HidingView {
public:
    static void Describe(Fields<UIEarnView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void ShowInterest();

    Ref<Text> textearn1;
    Ref<ButtonObject> btnClose;
};

}  // namespace Yoln
