/*
 * Drives a component through its life cycle and hands its timed work to the scheduler. Reconcile
 * compares the enabled flag and the node's activity with the steps already recorded and runs what
 * is due, while TearDown ends the cycle for good. Routines and delayed calls share one Scheduler
 * under separate kinds, so deactivation can stop the first and spare the second.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

namespace Yoln::Engine {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame across the wait.
Routine CallAfter(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    _owner->MarkChanged(Change::Layout);
    Reconcile();
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    if (_tornDown || !_owner->IsActiveInHierarchy()) return;
    _hasRoutines = true;
    Service<Scheduler>().Start(*this, RoutineKind::Routine, name, std::move(routine));
}

void Component::RestartRoutine(Routine routine, std::string_view name) {
    // Stopping comes first: the other way round, the new routine would be stopped by its own name.
    StopRoutine(name);
    StartRoutine(std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    if (_hasRoutines) Service<Scheduler>().Stop(*this, RoutineKind::Routine, name);
}

void Component::StopAllRoutines() {
    if (_hasRoutines) Service<Scheduler>().Stop(*this, RoutineKind::Routine);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return _hasRoutines && Service<Scheduler>().IsRunning(*this, RoutineKind::Routine, name);
}

void Component::CallLater(double seconds, std::function<void()> callback, std::string_view name) {
    // Unlike StartRoutine, this accepts a component on an inactive node.
    if (_tornDown) return;
    _hasRoutines = true;
    Service<Scheduler>().Start(*this, RoutineKind::DelayedCall, name, CallAfter(seconds, std::move(callback)));
}

void Component::CancelCalls(std::string_view name) {
    if (_hasRoutines) Service<Scheduler>().Stop(*this, RoutineKind::DelayedCall, name);
}

void Component::CancelAllCalls() {
    if (_hasRoutines) Service<Scheduler>().Stop(*this, RoutineKind::DelayedCall);
}

std::string Component::Description() const {
    return fmt::format("{} on {}", _type->name, _owner->Path());
}

void Component::Reconcile() {
    if (_tornDown) return;
    // The flag is set before OnCreate runs, so a nested Reconcile does not create twice.
    if (_owner->IsActiveInHierarchy() && !std::exchange(_created, true)) Run([this] { OnCreate(); });

    // Read only now: the creation step may have hidden or destroyed the node.
    const bool active = _owner->IsActiveInHierarchy();
    const bool shouldRun = active && _enabled && !_tornDown;
    // Stands before the early return because a disabled component, already not running, may still
    // have routines to stop.
    if (!active) StopAllRoutines();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (!shouldRun) return Run([this] { OnDisable(); });
    if (!_started) Service<World>().AwaitStart(*this);
    Run([this] { OnEnable(); });
}

void Component::TearDown() {
    // Set before the callbacks, so OnDisable and OnDestroy can start no new routines or calls.
    if (std::exchange(_tornDown, true)) return;
    StopAllRoutines();
    CancelAllCalls();
    if (std::exchange(_running, false)) Run([this] { OnDisable(); });
    if (_created) Run([this] { OnDestroy(); });
}

}  // namespace Yoln::Engine
