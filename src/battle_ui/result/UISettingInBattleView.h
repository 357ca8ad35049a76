#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The in-battle menu. Of its entries only the quit button acts, so a template may leave the others out.
class UISettingInBattleView final : public HidingView {
public:
    static void Describe(Fields<UISettingInBattleView>& fields);

private:
    void OnCreate() override;

    Ref<ButtonObject> m_raycast;  // around the menu
    Ref<ButtonObject> m_ai;
    Ref<ButtonObject> m_setting;
    Ref<ButtonObject> m_profile;
    Ref<ButtonObject> m_share;
    Ref<ButtonObject> m_help;
    Ref<ButtonObject> m_quit;
};

}  // namespace Yoln
