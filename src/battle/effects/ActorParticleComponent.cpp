/*
 * Turns message names into animator states and plays them on all the animators under the node
 * together. Most messages pass through a table to Preview, while "Pet" loads an effect, stands it
 * beside the hero and starts a routine that shoots from it. Apart from the messages, LateUpdate
 * watches the body's animator: it sinks the node when a death clip has ended and puts it back on
 * the ground while a clip is still running.
 */
#include "battle/effects/ActorParticleComponent.h"

#include "battle/Battlefield.h"
#include "battle/actors/HeroComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

// Message first, state second; the spellings differ in places, as with "AttackSSS" and
// "Attacksss".
constexpr std::pair<std::string_view, std::string_view> kStateOfMessage[] = {
    {"Idle", "Idle1"},
    {"Attack", "Attack"},
    {"Attack2", "Attack2"},
    {"Attack3", "Attack3"},
    {"AttackSkill", "AttackSkill"},
    {"AttackSSS", "Attacksss"},
    {"AttackSSS1", "Attacksss1"},
    {"Die", "Die"},
    {"Run", "Run"},
    {"Victory", "Victory"},
    {"Appears", "Appears"},
};
constexpr double kSecondsBetweenShots = 1.5;

}  // namespace

void ActorParticleComponent::Describe(Fields<ActorParticleComponent>& fields) {
    fields.Add("m_target", &ActorParticleComponent::m_target).Add("m_afterDie", &ActorParticleComponent::m_afterDie);
}

void ActorParticleComponent::OnCreate() {
    _animators = Owner().FindAllInChildren<Animator>();
    // The body is recognised by its parent's name containing "body_". If there is none, the clips
    // still play but LateUpdate does nothing.
    const auto body = std::ranges::find_if(_animators, [](const Ref<Animator>& animator) {
        const Ref<Node> parent = animator->Owner().Parent();
        return parent && parent->name.find("body_") != std::string::npos;
    });
    if (body != _animators.end()) _bodyAnimator = *body;
    // Looked up once; without a target or this bone, pets still appear but do not shoot.
    if (m_target) _targetSpineT = m_target->FindDescendant(HeroComponent::BONEBODY_SPINE);
}

void ActorParticleComponent::OnMessage(std::string_view name, const std::string& /*argument*/) {
    if (name == "Pet") Pet();
    for (const auto& [message, state] : kStateOfMessage) {
        if (name == message) Preview(state);
    }
}

void ActorParticleComponent::Preview(std::string_view state) {
    for (const auto& animator : _animators) {
        if (state == "Die") animator->SetFloat("DieSpeed", 1);
        for (const AnimatorParameter& parameter : animator->Parameters()) {
            if (parameter.type == AnimatorParameter::Type::Bool)
                animator->SetBool(parameter.name, parameter.name == state);
        }
        // The heroes' controllers have no transitions for the flag to set off.
        animator->Play(state);
    }
}

void ActorParticleComponent::Pet() {
    const auto& places =
        Owner().LocalPosition().x < 0 ? HeroComponent::PetsPositionsLeft : HeroComponent::PetsPositionsRight;
    // All four places are taken, so further messages add nothing.
    if (_petCounter == places.size()) return;
    _archives.Load<Template>(Battlefield::EffectArchive("Sun"),
                             [this, place = places[_petCounter++]](const TemplatePtr& effect) {
                                 Node& pet = Instantiate(*effect, Owner());
                                 pet.SetLocalPosition(place);
                                 StartRoutine(Shoot(pet));
                             });
}

// The pet is passed by value because the routine outlives its caller and needs its own reference
// across the waits.
Routine ActorParticleComponent::Shoot(Ref<Node> pet) {
    const auto launch = [this, pet](const TemplatePtr& effect) {
        // The pet may have gone while the effect was loading.
        if (pet && _targetSpineT) ProjectileMover::Launch(*effect, *pet, _targetSpineT->Position());
    };
    while (pet) {
        co_await Seconds(kSecondsBetweenShots);
        _archives.Load<Template>(Battlefield::EffectArchive("PetAttack"), launch);
    }
}

void ActorParticleComponent::LateUpdate() {
    if (!_bodyAnimator) return;
    const bool finished = _bodyAnimator->NormalizedTime() >= 1;
    // Remembers last frame's answer so that sinking starts once: for times 0.98, 1.01 and 1.03 it
    // starts at the second.
    const bool noticed = std::exchange(_catchAnimationFinish, finished);
    if (!finished) {
        // A clip started after a death cancels the sinking and brings the model back up.
        Tweens::Kill(Owner());
        Battlefield::SetHeight(Owner(), 0);
    } else if (!noticed && _bodyAnimator->IsInState("Die")) {
        Battlefield::Sink(Owner(), m_afterDie, Battlefield::kBurialSeconds);
    }
}

}  // namespace Yoln
