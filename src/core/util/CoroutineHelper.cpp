/*
 * Measures slices of time from one shared start, so a restart by one caller also restarts the
 * slice for the others.
 */
#include "core/util/CoroutineHelper.h"

#include "core/Prelude.h"

namespace Yoln::CoroutineHelper {
namespace {

RunLocal<std::int64_t> sliceStartMilliseconds;

}  // namespace

void StartTimer() {
    *sliceStartMilliseconds = Time::UnixMilliseconds();
}

bool CheckIfPassed(int milliseconds) {
    if (Time::UnixMilliseconds() - *sliceStartMilliseconds <= milliseconds) return false;
    StartTimer();
    return true;
}

}  // namespace Yoln::CoroutineHelper
