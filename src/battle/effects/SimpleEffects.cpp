/*
 * Small components that move, show, hide or spawn nodes, either a step each frame in Update or
 * through a routine that OnStart begins. The Describe functions bind names to the fields that the
 * other methods then read. Where a component can be called off while its routine runs, a flag is
 * kept as well, so that a call made before the start or during a wait still counts.
 * ProjectileMover::Launch only sets up a copy; the copy's own Update flies it.
 */
#include "battle/effects/SimpleEffects.h"

#include "battle/Battlefield.h"
#include "battle/effects/AutoDestroy.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Yoln {

void BuffShiComponent::Describe(Fields<BuffShiComponent>& fields) {
    fields.Add("FollowBone", &BuffShiComponent::FollowBone).Add("_posDiff", &BuffShiComponent::_posDiff);
}

void BuffShiComponent::Show(bool visible) {
    constexpr float kSeconds = 0.3f;
    // The exchange stores the new state and yields the old one, so showing what is already shown
    // does not restart the tween.
    if (std::exchange(Showing, visible) == visible) return;
    // A tween still running from the opposite call would fight the new one over the same scale.
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), visible ? 1.0f : 0.0f, kSeconds).SetEase(Ease::OutBack);
}

void BuffShiComponent::Update() {
    // The offset is added along the world axes, so turning the bone does not swing the node round
    // it. Without a bone the node stays where it is.
    if (FollowBone) Owner().SetPosition(FollowBone->Position() + _posDiff);
}

void ContinuousShooting::Describe(Fields<ContinuousShooting>& fields) {
    fields.Add("shot", &ContinuousShooting::shot)
        .Add("m_destroyDelay", &ContinuousShooting::m_destroyDelay)
        .Add("m_delay", &ContinuousShooting::m_delay);
}

void ContinuousShooting::OnStart() {
    // Stop may have come before the start, when there was no routine to end; the flag keeps one
    // from beginning now.
    if (!_stopped) StartRoutine(Shooting(), "Shooting");
}

void ContinuousShooting::Stop() {
    _stopped = true;
    StopRoutine("Shooting");
}

Routine ContinuousShooting::Shooting() {
    // The reference is tested again after each wait. Copies overlap when they outlive the delay:
    // with m_destroyDelay 3 and m_delay 1, about three are present at a time.
    while (shot) {
        AutoDestroy::After(m_destroyDelay, Instantiate(*shot, Owner()));
        co_await Seconds(m_delay);
    }
}

void Bingnv_sss::Describe(Fields<Bingnv_sss>& fields) {
    fields.Add("m_ice", &Bingnv_sss::m_ice).Add("m_delay", &Bingnv_sss::m_delay);
}

void Bingnv_sss::OnStart() {
    StartRoutine(StartEffect(), "StartEffect");
}

Routine Bingnv_sss::StartEffect() {
    for (std::size_t i = 0; i < m_ice.size(); ++i) {
        // The waits add up: delays of 0.5 and 0.2 show the nodes after 0.5 and 0.7 seconds.
        // m_delay needs an entry for each node, since at() throws past its end.
        co_await Seconds(m_delay.at(i));
        m_ice[i]->SetActive(true);
    }
}

void RotateComponent::Describe(Fields<RotateComponent>& fields) {
    fields.Add("m_speed", &RotateComponent::m_speed)
        .Add("m_rotationSpeedX", &RotateComponent::m_rotationSpeedX)
        .Add("m_rotationSpeedY", &RotateComponent::m_rotationSpeedY)
        .Add("m_rotationSpeedZ", &RotateComponent::m_rotationSpeedZ);
}

void RotateComponent::Update() {
    // m_speed scales all three axes: 2 with a Y speed of 90 turns 180 degrees a second.
    const Vec3 degrees = Vec3(m_rotationSpeedX, m_rotationSpeedY, m_rotationSpeedZ) * Time::Delta() * m_speed;
    // Multiplying on the right turns the node about its own axes, not its parent's. Normalizing
    // keeps rounding errors from building up over many frames.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler(degrees)));
}

void TianguangzhidunComponent::Describe(Fields<TianguangzhidunComponent>& fields) {
    fields.Add("m_particle", &TianguangzhidunComponent::m_particle)
        .Add("m_animator", &TianguangzhidunComponent::m_animator);
}

void TianguangzhidunComponent::OnStart() {
    StartRoutine(PlayIdle(), "PlayIdle");
}

Routine TianguangzhidunComponent::PlayIdle() {
    constexpr double kFormingSeconds = 1;
    co_await Seconds(kFormingSeconds);
    // Hide may have come during the wait; freezing now would undo the speed it has set.
    if (m_particle && !_hidden) m_particle->simulationSpeed = 0;
}

void TianguangzhidunComponent::Hide() {
    _hidden = true;
    if (m_particle) m_particle->simulationSpeed = 1;
    if (m_animator) m_animator->SetBool("Hide", true);
}

void ProjectileMover::Describe(Fields<ProjectileMover>& fields) {
    fields.Add("speed", &ProjectileMover::speed)
        .Add("distance", &ProjectileMover::distance)
        .Add("flight", &ProjectileMover::flight)
        .Add("impact", &ProjectileMover::impact);
}

void ProjectileMover::Launch(const Template& effect, const Node& from, Vec3 target) {
    Node& projectile = Battlefield::Loosen(Instantiate(effect));
    projectile.SetPosition(from.Position());
    // The direction depends on where the projectile stands, so it is placed first.
    projectile.LookAt(target);
    // The copy's own distance is replaced by the real one, so that its flight ends at the target.
    if (auto* mover = projectile.TryGet<ProjectileMover>()) mover->distance = glm::distance(from.Position(), target);
    AutoDestroy::After(AutoDestroy::kEffectSeconds, projectile);
}

void ProjectileMover::Update() {
    const float remaining = distance - _flown;
    // The last step is cut to what remains, so a fast projectile does not overshoot: with 0.1 left
    // and a full step of 0.2 it moves 0.1. A cut step equals the remainder, which is how arrival
    // is recognised below.
    const float step = std::min(speed * Time::Delta(), remaining);
    Owner().SetPosition(Owner().Position() + Owner().Forward() * step);
    _flown += step;
    if (step < remaining) return;

    if (flight) flight->SetActive(false);
    if (impact) impact->SetActive(true);
    // Ends the updates, so the arrival is handled once.
    SetEnabled(false);
}

}  // namespace Yoln
