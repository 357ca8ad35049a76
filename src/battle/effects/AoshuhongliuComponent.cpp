/*
 * Runs a beam through its phases from Update. Play stores both ends and sets `_start`; while Speed
 * is not 0, Travel moves the head on, and Arrive then sets Speed to 0, which hands over to Hold
 * until `delay` has run out. The node's own position is the beam's head and carries its progress
 * from one frame to the next, so nothing else may move the node in the meantime.
 */
#include "battle/effects/AoshuhongliuComponent.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Yoln {

void AoshuhongliuComponent::Describe(Fields<AoshuhongliuComponent>& fields) {
    fields.Add("HitEffect", &AoshuhongliuComponent::HitEffect)
        .Add("StartEffect", &AoshuhongliuComponent::StartEffect)
        .Add("useLaserRotation", &AoshuhongliuComponent::useLaserRotation)
        .Add("Speed", &AoshuhongliuComponent::Speed)
        .Add("delay", &AoshuhongliuComponent::delay)
        .Add("MaxLength", &AoshuhongliuComponent::MaxLength)
        .Add("MainTextureLength", &AoshuhongliuComponent::MainTextureLength)
        .Add("NoiseTextureLength", &AoshuhongliuComponent::NoiseTextureLength)
        .Add("Length", &AoshuhongliuComponent::Length);
}

void AoshuhongliuComponent::OnCreate() {
    Laser = Owner().Get<LineRenderer>();
    Effects = Owner().FindAllInChildren<ParticleSystem>();
}

void AoshuhongliuComponent::Play(Ref<Node> from, Ref<Node> target) {
    if (!from || !target) return Destroy(Owner());
    _fromT = from;
    _targetT = target;
    _startPosition = from->Position();
    // Fixed here from the way the node faces at this moment; turning it later does not move the
    // end.
    endPos = _startPosition + Owner().Forward() * MaxLength;
    _start = true;
    // Starts with no length, which puts the node at the point from which Travel advances.
    Stretch(_startPosition, _startPosition);
}

void AoshuhongliuComponent::Update() {
    if (!_start) return;
    if (!_fromT || !_targetT) return Destroy(Owner());
    Laser->GetMaterial().SetTextureScale("_MainTex", {Length[0], Length[1]});
    Laser->GetMaterial().SetTextureScale("_Noise", {Length[2], Length[3]});
    if (Speed != 0) {
        Travel();
    } else {
        Hold();
    }
}

void AoshuhongliuComponent::Travel() {
    constexpr float kShortestWay = 0.00001f;
    const Vec3 way = _targetT->Position() - _fromT->Position();
    // Normalising a vector of no length would give NaN and spoil the node's position; a zero
    // direction leaves the head where it is.
    const Vec3 direction = glm::length(way) < kShortestWay ? Vec3(0) : glm::normalize(way);
    const Vec3 head = Owner().Position() + direction * Speed * Time::Delta();
    const bool arrived = glm::distance(head, _startPosition) >= MaxLength;
    // The last step is cut to the end point: with steps of 1 and a MaxLength of 2.5 the head
    // stands at 1, 2 and then 2.5.
    Stretch(_startPosition, arrived ? endPos : head);

    // Measured after Stretch has moved the node, so it is the length now drawn. At 0.5 repeats a
    // unit, a beam 4 long shows its texture twice.
    const float length = glm::distance(Owner().Position(), _startPosition);
    Length[0] = MainTextureLength * length;
    Length[2] = NoiseTextureLength * length;
    if (arrived) Arrive();
}

void AoshuhongliuComponent::Arrive() {
    Speed = 0;
    if (HitEffect) {
        if (useLaserRotation) {
            HitEffect->SetRotation(Owner().Rotation());
        } else if (HitEffect->Position() != endPos) {
            HitEffect->LookAt(endPos);
        }
        HitEffect->SetPosition(endPos);
    }
    for (const auto& particles : Effects) {
        particles->loop = true;
        if (!particles->IsPlaying()) particles->Play();
    }
}

void AoshuhongliuComponent::Hold() {
    delay -= Time::Delta();
    // The beam now follows both nodes as they move, where Travel kept its tail at the starting
    // point.
    if (delay >= 0) return Stretch(_fromT->Position(), _targetT->Position());

    _start = false;
    Laser->SetEnabled(false);
    // With looping off, the particles already running play out instead of vanishing with the line.
    for (const auto& particles : Effects) particles->loop = false;
}

void AoshuhongliuComponent::Stretch(Vec3 tail, Vec3 head) {
    Owner().SetPosition(head);
    Laser->positions = {tail, head};
    if (StartEffect) StartEffect->SetPosition(_fromT->Position());
}

}  // namespace Yoln
