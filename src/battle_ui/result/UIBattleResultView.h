#pragma once

#include "battle_ui/result/UIBattleResultContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The ranking of a match: final, or an estimate for a player who is out while others fight on.
class UIBattleResultView final : public OneShotView {
public:
    static void Describe(Fields<UIBattleResultView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Draw();
    void PlayEntrance();
    void Watch();
    void Continue();

    Ref<Text> title;
    Ref<Text> lbTitleTip;
    Ref<Image> flag;
    Ref<Text> order;
    Ref<Node> layout;
    Ref<ButtonObject> btnWatch;
    Ref<ButtonObject> btnStat;
    Ref<ButtonObject> btnContinue;
    std::shared_ptr<UIBattleResultContext> _context;
};

}  // namespace Yoln
