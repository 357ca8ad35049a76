#pragma once

#include "net/records/UserVo.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class ImageAnimation;

struct UIBattleFinishedContext final : BaseContext {
    /// While the match goes on, the copy's crowns are a forecast.
    UIBattleFinishedContext(const UserVo& userVo, bool finished);

    UserVoPtr HoldUserVo;
    bool isBattleFinished;
};

/// What the match paid the player, and the ways on: to the treasure box, home, or back to watch the others.
class UIBattleFinishedView final : public OneShotView {
public:
    static void Describe(Fields<UIBattleFinishedView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void ButtonVisiable(bool visiable);

private:
    void OnCreate() override;
    void Draw();
    void DrawVerdict(const UserVo& player, bool won);
    void DrawLightning(const UserVo& player, int roomSize, bool won);
    void DrawEarnings(const UserVo& player);
    void ShowCapped(Text& label, int earned, std::int64_t earnedToday, int cap) const;
    void Watch();
    void OpenBox();

    Ref<Text> uIText;
    Ref<Image> flag;
    Ref<Text> order;
    Ref<Text> lbOrder;  // its parent is the group of the place, as with `lbWins` and `lbMedals`
    Ref<Text> lbOrderTxt;
    Ref<Text> lbOrderAward;
    Ref<Text> lbWins;
    Ref<Text> lbWinsAward;
    Ref<Text> lbCandys;
    Ref<Node> lbCandyVIP;
    Ref<Text> lbCashs;
    Ref<Node> lbCashVIP;
    Ref<Text> lbMedals;
    Ref<Text> lbExMedals;
    Ref<ButtonObject> watch;
    Ref<ButtonObject> quit;
    Ref<ButtonObject> openBox;
    Ref<Node> finish_bang;
    Ref<ImageAnimation> blueFire;
    std::shared_ptr<UIBattleFinishedContext> _context;
    float _amountY = 0;  // where the template puts `lbCandys` and `lbCashs`
};

}  // namespace Yoln
