#pragma once

#include "core/Prelude.h"
#include "core/R.h"

namespace Yoln {

class ButtonObject;

/// The top bar of a match: the turn, its phase and the time left, the way out, and the extra mode.
class MainUITopComponent final : public Component {
public:
    static void Describe(Fields<MainUITopComponent>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowTurn(const std::string& turn);
    void ShowStatus(R::BattleStatus status);
    /// Negative in the tutorial, which has no clock.
    void ShowCountDown(int seconds);

    Ref<Text> m_turn;
    Ref<Text> m_status;
    Ref<Text> m_countDown;
    Ref<ButtonObject> exitBtn;
    Ref<ButtonObject> modeBtn;
};

}  // namespace Yoln
