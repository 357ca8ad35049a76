/*
 * Declares the yes/no dialog, whose text, picture and buttons are bound from its template and
 * whose question arrives with each Enter.
 */
#pragma once

#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The common yes/no dialog.
class UIConfirmView final : public OneShotView {
public:
    static void Describe(Fields<UIConfirmView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Answer(std::function<void()> action);

    Ref<Text> textTitle;
    Ref<Image> imageTitle;
    Ref<ButtonObject> buttonYes;
    Ref<ButtonObject> buttonNo;
};

}  // namespace Yoln
