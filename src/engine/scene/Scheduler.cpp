/*
 * Runs coroutines in step with the frames. Start runs a routine at once up to its first wait; the
 * wait files the run under timed or end-of-frame, and the matching resume call carries on from
 * there. A run holds a stack of nested routines, so a wait in the innermost holds up the whole
 * chain. Stopped runs are only marked, and each list drops them when it is next gone through.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {
namespace {

// Frame times add up with rounding; without slack, 30 frames of 1/30 s would fall just short of a second.
constexpr double kSlack = 1e-5;

// The frame test makes even a wait of zero seconds last until a later frame. One second begun at
// 10.0 is due from 10.99999 on.
bool IsDue(const RoutineRun& run) {
    return run.waitFrame < Time::FrameCount() && Time::Now() - run.waitingSince + kSlack >= run.wait->seconds;
}

}  // namespace

// Makes the awaited routine the innermost of the caller's run. Control then returns to the loop in
// Resume, which finds no wait set and resumes the new top of the stack.
void Routine::await_suspend(Handle caller) {
    _handle.promise().run = caller.promise().run;
    _handle.promise().run->stack.push_back(_handle);
}

// Carries a failure from the awaited routine into the one that awaits it. For the outermost
// routine, Resume calls this itself.
void Routine::await_resume() const {
    if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineRun& run = *waiting.promise().run;
    // Setting this is what ends the loop in Resume.
    run.wait = *this;
    run.waitingSince = Time::Now();
    run.waitFrame = Time::FrameCount();
}

void Scheduler::Start(const Component& owner, RoutineKind kind, std::string_view name, Routine routine) {
    if (!routine._handle) return;
    const auto run = std::make_shared<RoutineRun>();
    run->owner = &owner;
    run->kind = kind;
    run->name = name;
    // Must be set before the first resume, because awaiting reads the run from the promise.
    routine._handle.promise().run = run.get();
    run->stack.push_back(routine._handle);
    run->root = std::move(routine);
    _all.push_back(run);
    Resume(run);
}

void Scheduler::Stop(const Component& owner, RoutineKind kind, std::optional<std::string_view> name) {
    // By index: ending a routine destroys its locals, which may start others.
    for (std::size_t i = 0; i < _all.size(); ++i) {
        RoutineRun& run = *_all[i];
        if (run.owner == &owner && run.kind == kind && (!name || run.name == *name)) End(run);
    }
}

bool Scheduler::IsRunning(const Component& owner, RoutineKind kind, std::string_view name) const {
    return std::ranges::any_of(_all, [&](const RunPtr& run) {
        return !run->over && run->owner == &owner && run->kind == kind && run->name == name;
    });
}

void Scheduler::ResumeDue() {
    // Runs that wait again go into the fresh list and are not visited twice in one pass.
    for (RunPtr& run : std::exchange(_timed, {})) {
        if (run->over) continue;
        if (IsDue(*run)) {
            Resume(run);
        } else {
            _timed.push_back(std::move(run));
        }
    }
}

void Scheduler::ResumeEndOfFrame() {
    for (const RunPtr& run : std::exchange(_endOfFrame, {})) {
        if (!run->over) Resume(run);
    }
    // The frame's passes erase ended runs only here, after the resuming is done.
    std::erase_if(_all, [](const RunPtr& run) { return run->over; });
}

void Scheduler::Clear() {
    for (const RunPtr& run : std::exchange(_all, {})) End(*run);
    _timed.clear();
    _endOfFrame.clear();
}

void Scheduler::Resume(const RunPtr& run) {
    run->wait.reset();
    run->executing = true;
    // If A awaits B, the stack is A, B. When B finishes it is popped, and A goes on within the
    // same call.
    while (!run->wait && !run->over && !run->stack.empty()) {
        const Routine::Handle innermost = run->stack.back();
        innermost.resume();
        if (innermost.done()) run->stack.pop_back();
    }
    run->executing = false;

    if (run->stack.empty() && run->root._handle.promise().failure) {
        Guarded(fmt::format("routine of {}", run->owner->Description()), [&] { run->root.await_resume(); });
    }
    if (run->over || !run->wait) return End(*run);
    (run->wait->kind == Wait::Kind::EndOfFrame ? _endOfFrame : _timed).push_back(run);
}

// Dropping the root destroys the coroutine with its locals, which must not happen while it
// executes. In that case Resume calls this again once the routine has suspended.
void Scheduler::End(RoutineRun& run) {
    run.over = true;
    // A routine that stops itself runs on to its next wait.
    if (!run.executing) run.root = {};
}

}  // namespace Yoln::Engine
