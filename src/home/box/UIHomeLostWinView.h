#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

using UIHomeLostWinContext = PlainContext<UiType::UIHomeLostWinView>;

/// Offers to keep, for gold, the winning streak that the last battle broke.
class UIHomeLostWinView final : public OneShotView {
public:
    static void Describe(Fields<UIHomeLostWinView>& fields);
    static int GetGoldCost(int brokenStreak);

    void Enter(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void SetView();
    void OnButtonYesClick();
    void OnConfirmBoxKeepWin();
    void OnLostWinGroupClick();
    void OnTipNotKeepClick();

    Ref<ButtonObject> buttonYes, tipNotKeep;
    Ref<Text> brokenValue, exLight, costGold, desc, lbLostWin, userCash;
    Ref<Node> lostGroup, lostWinGroup;
    bool _kept = false;
};

/// For the box screens, which also open straight from a finished battle.
void GoHomeUnlessThere();

}  // namespace Yoln
