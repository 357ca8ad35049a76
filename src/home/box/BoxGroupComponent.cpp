/*
 * Plays the box's particle effects and drives its animator, either through direct calls or through
 * clip events that arrive by name in OnMessage.
 */
#include "home/box/BoxGroupComponent.h"

#include "battle/effects/AutoDestroy.h"
#include "engine/anim/Animator.h"

namespace Yoln {

void SetBoxState(Animator& animator, std::string_view state) {
    // A name outside these four clears them all.
    for (const char* parameter : {"down", "ready", "hit", "open"}) animator.SetBool(parameter, state == parameter);
}

void BoxGroupComponent::Describe(Fields<BoxGroupComponent>& fields) {
    fields.Add("m_animator", &BoxGroupComponent::m_animator)
        .Add("m_boxDownParticlePrefab", &BoxGroupComponent::m_boxDownParticlePrefab)
        .Add("m_boxHitParticlePrefab", &BoxGroupComponent::m_boxHitParticlePrefab)
        .Add("m_boxOpenParticlePrefab", &BoxGroupComponent::m_boxOpenParticlePrefab)
        .Add("m_boxChangeParticlePrefab", &BoxGroupComponent::m_boxChangeParticlePrefab)
        .Add("m_delayPlayHitAnimation", &BoxGroupComponent::m_delayPlayHitAnimation);
}

void BoxGroupComponent::ShowBoxHit() {
    PlayEffect(m_boxHitParticlePrefab);
    StartRoutine(PlayHitAnimation(), "PlayHitAnimation");
}

Routine BoxGroupComponent::PlayHitAnimation() {
    // The particles start at once and the shake follows after the delay, so stopping the routines
    // in between leaves the animator's state as it was.
    co_await Seconds(m_delayPlayHitAnimation);
    if (m_animator) SetBoxState(*m_animator, "hit");
}

void BoxGroupComponent::ShowBoxDown() {
    // The last drop effect is kept and replaced here, so at most one exists; the other effects go
    // through PlayEffect, which leaves their removal to AutoDestroy.
    Destroy(_boxDown);
    _boxDown = Instantiate(*m_boxDownParticlePrefab, Owner());
}

void BoxGroupComponent::DownFinishedEvent() {
    // "ready" keeps its value, unlike in SetBoxState.
    for (const char* parameter : {"down", "hit", "open"}) m_animator->SetBool(parameter, false);
}

void BoxGroupComponent::PlayEffect(Ref<Node> prefab) {
    AutoDestroy::After(AutoDestroy::kEffectSeconds, Instantiate(*prefab, Owner()));
}

void BoxGroupComponent::OnMessage(std::string_view name, const std::string&) {
    if (name == "ChangeImage") ChangeImage();
    if (name == "ShowBoxDown") ShowBoxDown();
    if (name == "DownFinishedEvent") DownFinishedEvent();
}

}  // namespace Yoln
