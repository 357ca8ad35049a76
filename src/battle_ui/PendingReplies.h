#pragma once

#include <functional>

#include "core/Prelude.h"
#include "core/R.h"
#include "net/socket/SocketMgr.h"

namespace Yoln {

/// The replies that a screen of the match waits for, so that no lost one keeps it locked. Each request's callback goes
/// through `Await`, and the screen is waiting until it runs. Once the connection is lost, the match moves on to another
/// phase, or no reply has come for `kPatienceSeconds` since the last request, the wait is given up: the player sees the
/// failure toast (`ToptipManager::AddRequestFailed`), the callback of `SetOnGiveUp` makes the screen usable again, and
/// the replies that still come are dropped.
///
/// One for each screen, on its node: `Owner().GetOrAdd<PendingReplies>()`.
class PendingReplies final : public Component {
public:
    /// Wraps the callback of a request that is about to be sent.
    template <class F>
    auto Await(F replied) {
        Begin();
        return Bind([this, round = _round, replied = std::move(replied)](const auto&... reply) {
            if (round != _round) return;
            End();
            replied(reply...);
        });
    }

    /// Game seconds after which a reply that has not come, though the connection stands, is taken to be lost: as long
    /// as a server may stay quiet. The phases of a match end sooner, but the tutorial's wait for the player.
    static constexpr double kPatienceSeconds = std::chrono::duration<double>(SocketMgr::kSilenceLimit).count();

    bool IsWaiting() const { return _waiting > 0; }
    void SetOnGiveUp(std::function<void()> gaveUp) { _gaveUp = std::move(gaveUp); }
    /// Gives up the wait without a word, for a request that is about to be sent again: only the new one's reply is
    /// taken.
    void Forget();

private:
    void Begin();
    void End();
    void GiveUp();

    int _waiting = 0;
    /// Counts the waits given up: a reply of an earlier round is dropped.
    int _round = 0;
    /// The match's phase when the wait began.
    R::BattleStatus _phase = R::BattleStatus::Matching;
    std::function<void()> _gaveUp;
};

}  // namespace Yoln
