#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Lets a frame hide itself after a while.
class GuideFrameBreathComponent final : public Component {
public:
    /// Hides the node after `stopDelay` seconds, or at once when not `on`. It replaces an earlier request.
    void Breath(bool on, float stopDelay);

private:
    Routine AutoStopBreath(float delay);
};

}  // namespace Yoln
