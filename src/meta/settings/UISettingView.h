#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The sound switches, with the info pages at home and the way out in a match.
class UISettingView final : public OneShotView {
public:
    static void Describe(Fields<UISettingView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;

    Ref<ButtonObject> m_raycast;
    Ref<ButtonObject> btnClose;
    Ref<Toggle> toggle;   // music
    Ref<Toggle> toggle1;  // sound effects
    Ref<Toggle> toggle2;  // sounds
    Ref<ButtonObject> buttoncancel;
    Ref<ButtonObject> btnQA;
    Ref<ButtonObject> btnPrivicy;  // its parent holds both agreements
    Ref<ButtonObject> btnSecu;
    Ref<ButtonObject> btnGC;  // optional, and without an action
    Ref<Text> version;
};

}  // namespace Yoln
