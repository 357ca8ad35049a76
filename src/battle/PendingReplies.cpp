#include "battle/PendingReplies.h"

#include <ranges>

#include "battle/BattleSimulator.h"
#include "core/events/EventMgr.h"
#include "net/socket/SfsMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {

namespace {

constexpr std::string_view kPatience = "Patience";

/// The player's phase of the match, for a wait. The march and the fight are one: the server sends the fight's frames
/// with its start, and on a slow link a reply sent during the march comes behind them.
R::BattleStatus PhaseOfWaits() {
    const R::BattleStatus phase = BattleSimulator::Instance().PlayersPhase();
    return phase == R::BattleStatus::GoFighting ? R::BattleStatus::Battle : phase;
}

}  // namespace

int PendingReplies::Begin(GiveUp gaveUp) {
    RestartRoutine(Patience(), kPatience);
    if (_waits.empty()) {
        // Events come at the end of the frame, after the replies of that frame: each one is weighed against the waits
        // that are still on when it comes.
        Listen(EventConst::ConnectLost, *this, [this] { GiveUpIf([](const Wait&) { return true; }); });
        Listen(EventConst::UpdateStatus, *this, [this] {
            const R::BattleStatus phase = PhaseOfWaits();
            GiveUpIf([phase](const Wait& wait) { return wait.phase != phase; });
        });
    }
    _waits.push_back({++_lastId, PhaseOfWaits(), std::move(gaveUp)});
    return _lastId;
}

bool PendingReplies::End(int wait) {
    const auto found = std::ranges::find(_waits, wait, &Wait::id);
    if (found == _waits.end()) return false;
    _waits.erase(found);
    if (!_waits.empty()) return true;
    StopRoutine(kPatience);
    Unlisten(EventConst::ConnectLost, *this);
    Unlisten(EventConst::UpdateStatus, *this);
    return true;
}

Routine PendingReplies::Patience() {
    const auto quietSeconds = [startedAt = Time::Now(), busyBefore = SfsMgr::Instance().BusySeconds()] {
        return Time::Now() - startedAt - (SfsMgr::Instance().BusySeconds() - busyBefore);
    };
    for (double quiet = 0; quiet < _patience; quiet = quietSeconds()) co_await Seconds(_patience - quiet);
    GiveUpIf([](const Wait&) { return true; });
}

void PendingReplies::ForgetAll() {
    while (!_waits.empty()) End(_waits.front().id);
}

void PendingReplies::GiveUpIf(const std::function<bool(const Wait&)>& lost) {
    std::vector<GiveUp> gaveUp;
    for (const Wait& wait : std::vector(_waits)) {
        if (!lost(wait)) continue;
        gaveUp.push_back(wait.gaveUp);
        End(wait.id);
    }
    if (gaveUp.empty()) return;
    ToptipManager::AddRequestFailed();
    // The last request gives back first, so that what stays is the state from before the first.
    for (const GiveUp& undo : gaveUp | std::views::reverse) {
        if (undo) undo();
    }
}

}  // namespace Yoln
