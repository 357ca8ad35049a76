#pragma once

/// A shared time budget for work that is spread over frames.
namespace Yoln::CoroutineHelper {

/// Starts a slice of time.
void StartTimer();
/// Whether the slice has lasted longer than that; if so, the next one starts.
bool CheckIfPassed(int milliseconds);

}  // namespace Yoln::CoroutineHelper
