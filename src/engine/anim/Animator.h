#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

namespace Yoln::Engine {

/// Runs a controller on its node and those below it, whatever their scale and whether or not they are seen. While it is
/// disabled it stands still; deactivating its node returns it to its first state. Fields: controller, speed.
///
/// Parameters and states that the controller lacks are ignored.
class Animator final : public Animated {
public:
    static void Describe(Fields<Animator>& fields);

    /// Starts over with that controller's first state and parameters.
    void SetController(AnimatorControllerPtr controller);

    std::span<const AnimatorParameter> Parameters() const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    /// On until a transition takes it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

    bool HasState(std::string_view state) const;
    /// The state is current at once; the nodes follow in the next animation phase.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    /// Empty without a controller.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    /// How often the current state has played through. It runs on past 1, looping or not; played backwards, a state
    /// that does not loop starts from its end and stops at 0.
    float NormalizedTime() const { return _time; }
    /// The events of every clip of the controller.
    std::vector<ClipEvent> ClipEvents() const;

    void Advance(float seconds) override;

    float speed = 1;

protected:
    void OnDisable() override;

private:
    void Restart();
    void Enter(int state, float fade, float normalizedTime);
    void FollowTransitions();
    std::vector<float>& Values() const;

    AnimatorControllerPtr _controller;
    mutable std::vector<float> _values;  // filled on first use, since a template sets the controller directly
    int _state = 0;
    float _time = 0;
    float _fadeLength = 0;
    float _fadeElapsed = 0;
    Pose _pose;
};

}  // namespace Yoln::Engine
