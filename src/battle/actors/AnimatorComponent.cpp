/*
 * Passes each animation request on to the hero's separately loaded models, so that body, head,
 * weapon, extension and other form play the same state together. The models may arrive in any
 * order, and Synchronise brings a part level with the body. SetParameter writes the parameters and
 * plays the state, and its completion goes into a single slot that LateUpdate weighs against the
 * body's progress. The extension can be taken out of the group; ExtensionAnimator then drives it
 * with the same helpers and a completion slot of its own.
 */
#include "battle/actors/AnimatorComponent.h"

#include "engine/anim/Animator.h"

namespace Yoln {
namespace {

/// Multiplies the speed of the state "Die". Requests leave it alone.
constexpr std::string_view kDieSpeed = "DieSpeed";

void Set(Animator& animator, const AnimatorParameter& parameter, float progress) {
    if (parameter.name == kDieSpeed) return;
    switch (parameter.type) {
        case AnimatorParameter::Type::Bool: return animator.SetBool(parameter.name, progress > 0);
        case AnimatorParameter::Type::Float: return animator.SetFloat(parameter.name, progress);
        case AnimatorParameter::Type::Int: return animator.SetInteger(parameter.name, static_cast<int>(progress));
        // Only the parameter is left alone here; Request still plays the state of that name.
        case AnimatorParameter::Type::Trigger: return;
    }
}

void SwitchAllOff(Animator& animator) {
    for (const AnimatorParameter& parameter : animator.Parameters()) Set(animator, parameter, 0);
}

void Request(Animator& animator, std::string_view name, float progress) {
    const auto parameters = animator.Parameters();
    const auto parameter = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (parameter == parameters.end()) return;
    Set(animator, *parameter, progress);
    animator.Play(name);
}

}  // namespace

void ParameterData::Check(const Animator& animator) {
    // The state is tested as well as the time, since the body may still be in another state that
    // is already past the mark. The clamp lets a Progress of 1.5 complete at 1, the end of the
    // first pass.
    if (Complete && animator.IsInState(ParameterName) &&
        animator.NormalizedTime() >= std::clamp(Progress, 0.0f, 1.0f)) {
        // Emptied before the call, so that a completion which makes the next request, with a
        // completion of its own, does not have that one wiped afterwards.
        std::exchange(Complete, {})();
    }
}

void AnimatorComponent::SetBody(const Node& model) {
    _animator = model.FindInChildren<Animator>();
    for (const auto& part : {_animator_head, _animator_weapon, _animator_ext, _animator_transformation}) {
        if (part) StartRoutine(Synchronise(part));
    }
}

void AnimatorComponent::SetPart(Ref<Animator>& slot, const Node& model) {
    slot = model.FindInChildren<Animator>();
    StartRoutine(Synchronise(slot));
}

Routine AnimatorComponent::Synchronise(Ref<Animator> part) {
    // Between two frames both have had this frame's step and neither the next one's, so they go on together.
    co_await EndOfFrame();
    if (!_animator || !part) co_return;
    // The normalized time counts whole passes too: a body at 2.25 puts the part at 0.25 of the
    // state.
    part->Play(_animator->CurrentState(), glm::fract(_animator->NormalizedTime()));
    part->speed = _animator->speed;
}

void AnimatorComponent::ForEach(bool withExtension, const std::function<void(Animator&)>& visit) const {
    const Ref<Animator> extension = withExtension ? _animator_ext : nullptr;
    for (const auto& model : {_animator, _animator_head, _animator_weapon, extension, _animator_transformation}) {
        if (Animator* animator = model.Get()) visit(*animator);
    }
}

bool AnimatorComponent::HasState(std::string_view state) const {
    return _animator && _animator->HasState(state);
}

void AnimatorComponent::SetParameter(std::string_view valueName, float progress, CharacterComplete complete) {
    if (!_animator) return;
    ForEach(_extensionSync, [&](Animator& animator) {
        SwitchAllOff(animator);
        Request(animator, valueName, progress);
    });
    if (complete) _currentAnimationData = {std::string(valueName), progress, std::move(complete)};
}

void AnimatorComponent::ResetParameter(std::string_view valueName, const CharacterComplete& complete) {
    // Unlike SetParameter, this reaches the extension even while it is out of the group, and it
    // leaves the other parameters as they are.
    ForEach(true, [&](Animator& animator) { Request(animator, valueName, 0); });
    if (complete) complete();
}

void AnimatorComponent::SetSpeed(float speed) {
    if (speed < 0) return;
    ForEach(true, [speed](Animator& animator) {
        animator.speed = speed;
        animator.SetFloat(kDieSpeed, speed);
    });
}

void AnimatorComponent::PlayRevive() {
    if (!_animator) return;
    // Only the multiplier turns negative, 1.5 becoming -1.5; the animators' own speed stays. No
    // state is played here, so the effect shows on a model that is in "Die". A later SetSpeed
    // overwrites the value.
    ForEach(_extensionSync,
            [backwards = -_animator->speed](Animator& animator) { animator.SetFloat(kDieSpeed, backwards); });
}

void AnimatorComponent::EnableExtensionSync(bool enabled) {
    _extensionSync = enabled;
    if (enabled) {
        StartRoutine(Synchronise(_animator_ext));
    } else if (_animator_ext) {
        // Clears what the last shared request left switched on; no state is played.
        SwitchAllOff(*_animator_ext);
    }
}

void AnimatorComponent::LateUpdate() {
    if (_animator) _currentAnimationData.Check(*_animator);
}

void ExtensionAnimator::SetExtension(const Node& model) {
    _animator_ext = model.FindInChildren<Animator>();
}

bool ExtensionAnimator::HasState(std::string_view state) const {
    return _animator_ext && _animator_ext->HasState(state);
}

void ExtensionAnimator::SetParameter(std::string_view valueName, float progress, CharacterComplete complete) {
    if (!_animator_ext) {
        if (complete) complete();
        return;
    }
    SwitchAllOff(*_animator_ext);
    Request(*_animator_ext, valueName, progress);
    if (complete) _currentAnimationData = {std::string(valueName), progress, std::move(complete)};
}

void ExtensionAnimator::ResetParameter(std::string_view valueName) {
    if (_animator_ext) Request(*_animator_ext, valueName, 0);
}

void ExtensionAnimator::LateUpdate() {
    if (_animator_ext) _currentAnimationData.Check(*_animator_ext);
}

}  // namespace Yoln
