#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "core/R.h"
#include "net/socket/SocketMgr.h"

namespace Yoln {

/// The replies that a screen of the match waits for, so that no lost one keeps it locked. Each request's callback goes
/// through `Await`, with what gives back what the request took. Once the connection is lost, the player moves on to
/// another phase of the match, or no reply has come for the patience since the last request (not counting the time in
/// which a frame was arriving, behind which a reply waits however soon it was sent), the waits are given up:
/// the player sees the failure toast (`ToptipManager::AddRequestFailed`), each one's give-up runs, and the replies that
/// still come are dropped. A wait that has ended is never given up, whatever the events of its frame.
///
/// One for each screen, on its node: `Owner().GetOrAdd<PendingReplies>()`.
class PendingReplies final : public Component {
public:
    using GiveUp = std::function<void()>;

    /// Wraps the callback of a request that is about to be sent.
    template <class F>
    auto Await(F replied, GiveUp gaveUp = {}) {
        const int wait = Begin(std::move(gaveUp));
        return Bind([this, wait, replied = std::move(replied)](const auto&... reply) {
            if (End(wait)) replied(reply...);
        });
    }

    /// Game seconds after which a reply that has not come, though the connection stands, is taken to be lost: as long
    /// as a server may stay quiet. The phases of a match end sooner, but the tutorial's wait for the player.
    static constexpr double kPatienceSeconds = std::chrono::duration<double>(SocketMgr::kSilenceLimit).count();

    bool IsWaiting() const { return !_waits.empty(); }
    /// For a screen whose requests matter only for a shorter time than a server may stay quiet.
    void SetPatience(double seconds) { _patience = seconds; }
    /// Drops every wait without a word, for a request that is about to be sent again: only the new one's reply is
    /// taken.
    void ForgetAll();

private:
    struct Wait {
        int id;
        /// The player's phase of the match when the request went out.
        R::BattleStatus phase;
        GiveUp gaveUp;
    };

    int Begin(GiveUp gaveUp);
    /// Gives up every wait once the link has been quiet for the patience.
    Routine Patience();
    /// Whether the wait was still on.
    bool End(int wait);
    /// Gives up the waits that `lost` picks, telling the player once.
    void GiveUpIf(const std::function<bool(const Wait&)>& lost);

    std::vector<Wait> _waits;
    int _lastId = 0;
    double _patience = kPatienceSeconds;
};

}  // namespace Yoln
