#pragma once

#include "core/Prelude.h"

namespace Yoln {

class ButtonObject;
class UVImage;

/// The home screen's top bar: avatar, nickname, gold, and the way to the settings and the help.
class UserCashInfo final : public Component {
public:
    static void Describe(Fields<UserCashInfo>& fields);

    void UpdateMoney();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateAll();
    void UpdateIcon();
    void UpdateName();

    Ref<UVImage> icon;
    Ref<Text> name;
    Ref<Text> cashValue;
    Ref<ButtonObject> m_setting;
    Ref<ButtonObject> m_baike;
};

}  // namespace Yoln
