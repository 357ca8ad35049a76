/*
 * Plays the states of a controller on a node. Setters only change parameter values; `Advance` then
 * follows at most one transition, moves the normalized time on, poses the nodes and sends the
 * events passed. All changes of state go through `Enter`, which resets the time and the fade
 * together. Without a controller the calls do nothing or return empty results. A controller needs
 * at least one state, since playback starts at index 0.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

namespace Yoln::Engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller).Add("speed", &Animator::speed);
}

// Values set for the previous controller are dropped, so parameters have to be set after this
// call.
void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    Restart();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // Disabling the component alone on an active node keeps its state and values; only a node that
    // has gone inactive starts afresh.
    if (!Owner().IsActiveInHierarchy()) Restart();
}

void Animator::Restart() {
    _values.clear();
    Enter(0, 0, 0);
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _controller ? _controller->parameters : std::span<const AnimatorParameter>();
}

// Filled from the initial values on first use after a restart, in the order of `Parameters`, so
// one index serves both.
std::vector<float>& Animator::Values() const {
    if (_values.empty()) std::ranges::transform(Parameters(), std::back_inserter(_values), &AnimatorParameter::initial);
    return _values;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const auto index = _controller ? _controller->FindParameter(parameter) : std::nullopt) Values()[*index] = value;
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->FindState(state);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (_controller) CrossFade(state, _controller->playFade, normalizedTime);
}

// An unknown state is ignored and the current one plays on. Naming the current state starts it
// again at `normalizedTime`.
void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    if (HasState(state)) Enter(*_controller->FindState(state), seconds, normalizedTime);
}

std::string_view Animator::CurrentState() const {
    return _controller ? _controller->states[_state].name : std::string_view();
}

std::vector<ClipEvent> Animator::ClipEvents() const {
    return _controller ? _controller->Events() : std::vector<ClipEvent>();
}

void Animator::Enter(int state, float fade, float normalizedTime) {
    _state = state;
    _time = normalizedTime;
    _fadeLength = fade;
    _fadeElapsed = 0;
    _pose.Hold();
}

void Animator::FollowTransitions() {
    std::vector<float>& values = Values();
    const auto take = [&](const AnimatorController::Transition& transition) {
        const auto holds = [&](auto condition) { return values[condition.parameter] == condition.equals; };
        // An exit time of 0 or less sets no wait. Otherwise the time is normalized, so 0.5 waits
        // for half the clip.
        if (transition.exitTime > 0 && _time < transition.exitTime) return false;
        if (!std::ranges::all_of(transition.conditions, holds)) return false;
        // Triggers are used up only once every condition holds, so one that is set early waits for
        // the rest.
        for (const auto& [parameter, equals] : transition.conditions) {
            if (Parameters()[parameter].type == AnimatorParameter::Type::Trigger) values[parameter] = 0;
        }
        Enter(transition.to, transition.fade, 0);
        return true;
    };
    for (const auto& transition : _controller->anyState) {
        // Without this test, a transition from any state whose conditions stay true would restart
        // its own target on every frame.
        if (transition.to != _state && take(transition)) return;
    }
    for (const auto& transition : _controller->states[_state].transitions) {
        if (take(transition)) return;
    }
}

void Animator::Advance(float seconds) {
    // Held here: posing the nodes runs game code, which may replace it.
    const AnimatorControllerPtr controller = _controller;
    if (!controller) return;
    FollowTransitions();

    const AnimatorController::State& state = controller->states[_state];
    const float rate = speed * state.speed * (state.speedParameter ? Values()[*state.speedParameter] : 1);
    // Seconds become a share of the clip: 0.1 s at rate 2 in a clip of 0.5 s is a step of 0.4. A
    // rate that is not finite holds the time still.
    const float step = std::isfinite(rate) ? seconds * rate / state.clip.Length() : 0;
    const float from = _time;
    // A clip that does not loop lets its time run past 1, so playing backwards starts from the end
    // at once: from 3.7, a step of -0.1 gives 0.9, and it stops at 0.
    _time = step < 0 && !state.clip.loop ? std::max(std::min(from, 1.0f) + step, 0.0f) : from + step;
    _fadeElapsed += seconds;

    const auto events = state.clip.EventsBetween(from, _time);
    // The fade runs on unscaled seconds, whatever the playback rate: 0.05 s into a fade of 0.2 s
    // weighs 0.25, and a fade of length 0 weighs 1 at once.
    _pose.Apply(Owner(), state.clip, _time, _fadeElapsed < _fadeLength ? _fadeElapsed / _fadeLength : 1);
    // Sent last, so that the receivers find the nodes already posed for this step and may change
    // the state without disturbing it.
    Send(events);
}

}  // namespace Yoln::Engine
