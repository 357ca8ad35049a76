#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

struct UIOpenScopeSettingContext final : BaseContext {
    UIOpenScopeSettingContext(std::string scope, std::string scopeTips, std::function<void(bool)> openFinished)
        : BaseContext(UiType::UIOpenScopeSettingView),
          Scope(std::move(scope)),
          ScopeTips(std::move(scopeTips)),
          OpenFinished(std::move(openFinished)) {}

    std::string Scope;
    std::string ScopeTips;
    /// Never called: this platform has no page on which to grant a scope.
    std::function<void(bool)> OpenFinished;
};

/// Asks the player to grant an authorisation scope.
class UIOpenScopeSettingView final : public HidingView {
public:
    static void Describe(Fields<UIOpenScopeSettingView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;

    Ref<ButtonObject> m_button;
    Ref<Text> m_tipsText;
};

}  // namespace Yoln
