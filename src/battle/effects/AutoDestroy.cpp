/*
 * Counts down, gives back the named archive, if any, and destroys the node; restarting by name
 * keeps one countdown for each component.
 */
#include "battle/effects/AutoDestroy.h"

#include "core/resources/ResourceMgr.h"

namespace Yoln {

void AutoDestroy::Describe(Fields<AutoDestroy>& fields) {
    fields.Add("DelayTime", &AutoDestroy::DelayTime).Add("UnloadBundle", &AutoDestroy::UnloadBundle);
}

void AutoDestroy::Restart() {
    RestartRoutine(DelayDestroy(), "DelayDestroy");
}

Routine AutoDestroy::DelayDestroy() {
    co_await Seconds(DelayTime);
    // Comes first, since the next line destroys this component too.
    if (!UnloadBundle.empty()) ResourceMgr::Instance().Unload(UnloadBundle);
    DestroyImmediate(Owner());
}

}  // namespace Yoln
