/*
 * Counts the replies still due and watches for signs that they will not come. The timer and both
 * listeners exist only while that count is above zero, and giving up starts a new round, which
 * makes late replies stale.
 */
#include "battle_ui/PendingReplies.h"

#include "battle/BattleSimulator.h"
#include "core/events/EventMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {

namespace {

constexpr std::string_view kPatience = "Patience";

}  // namespace

void PendingReplies::Begin() {
    CancelCalls(kPatience);
    CallLater(
        kPatienceSeconds, [this] { GiveUp(); }, kPatience);
    if (_waiting++ > 0) return;
    _phase = BattleSimulator::Instance().Status();
    Listen(EventConst::ConnectLost, *this, [this] { GiveUp(); });
    Listen(EventConst::UpdateStatus, *this, [this](R::BattleStatus status) {
        if (status != _phase) GiveUp();
    });
}

void PendingReplies::End() {
    if (--_waiting > 0) return;
    CancelCalls(kPatience);
    Unlisten(EventConst::ConnectLost, *this);
    Unlisten(EventConst::UpdateStatus, *this);
}

void PendingReplies::Forget() {
    ++_round;
    // Whether none or five were due, a count of one makes `End` reach zero and clean up.
    _waiting = 1;
    End();
}

void PendingReplies::GiveUp() {
    Forget();
    ToptipManager::AddRequestFailed();
    // Runs a copy, so that the function outlives a callback that replaces `_gaveUp` or destroys
    // this component.
    if (const std::function<void()> gaveUp = _gaveUp) gaveUp();
}

}  // namespace Yoln
