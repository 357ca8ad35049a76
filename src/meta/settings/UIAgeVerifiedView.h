#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

struct UIAgeVerifiedContext final : BaseContext {
    UIAgeVerifiedContext(UiType uiType, std::function<void()> confirmAction)
        : BaseContext(uiType), ConfirmAction(std::move(confirmAction)) {}

    /// Runs once the player has been verified.
    std::function<void()> ConfirmAction;
};

/// The real-name form. It sends nothing: whoever connects a verification service hands its answer to `ParseResponse`.
class UIAgeVerifiedView final : public HidingView {
public:
    static void Describe(Fields<UIAgeVerifiedView>& fields);

    void Enter(const ContextPtr& context) override;

    /// `status` is "0" for verified and "1" for still pending; anything else is a refusal.
    void ParseResponse(std::string_view status, std::string_view identify);

private:
    void OnCreate() override;
    void Confirm();
    void ResetAttempts();
    Routine QueryAuthentication();
    Routine WaitAMoment();

    Ref<InputField> m_nameInput;
    Ref<InputField> m_idInput;
    Ref<ButtonObject> m_confirm;
    Ref<ButtonObject> m_agreement;
    Ref<ButtonObject> m_agreement1;
    Ref<ButtonObject> m_checkbox;
    Ref<Node> m_checkboxStatus;
    bool _isAuthing = false;
    int _tryTimes = 0;
};

}  // namespace Yoln
