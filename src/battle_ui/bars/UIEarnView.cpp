/*
 * Shows the interest on the local player's money: entering the view writes it and subscribes to
 * user syncs, each sync writes it again, and exiting ends the subscription.
 */
#include "battle_ui/bars/UIEarnView.h"

#include "battle/BattleSimulator.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIEarnView::Describe(Fields<UIEarnView>& fields) {
    fields.Inherit<BaseView>().Add("textearn1", &UIEarnView::textearn1).Add("btnClose", &UIEarnView::btnClose);
}

void UIEarnView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    btnClose->SetOnClick([this] { CloseSelf(); });
    ShowInterest();
    Listen(EventConst::UserSynced, *this, [this] { ShowInterest(); });
}

void UIEarnView::Exit(const ContextPtr& context) {
    HidingView::Exit(context);
    Unlisten(EventConst::UserSynced, *this);
}

void UIEarnView::ShowInterest() {
    // When the match has no user for this player, the previous text stays.
    if (const UserVoPtr me = BattleSimulator::Instance().MyUser()) textearn1->SetText(std::to_string(me->MoneyTaxi()));
}

}  // namespace Yoln
