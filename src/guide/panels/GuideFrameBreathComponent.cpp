/*
 * Hides its own node, either at once or from a named routine that a later timed request restarts
 * with its own delay.
 */
#include "guide/panels/GuideFrameBreathComponent.h"

namespace Yoln {

void GuideFrameBreathComponent::Breath(bool on, float stopDelay) {
    if (on) {
        RestartRoutine(AutoStopBreath(stopDelay), "AutoStopBreath");
    } else {
        Owner().SetActive(false);
    }
}

Routine GuideFrameBreathComponent::AutoStopBreath(float delay) {
    co_await Seconds(delay);
    Owner().SetActive(false);
}

}  // namespace Yoln
