/*
 * Places the effects of cards, skills and pets on the battlefield and fades them out when a duel
 * ends. AddVfx1 starts those that last the fight and AddVfx2 those of a single action;
 * AddVfxEffect then chooses the place by the configured code. Loading goes through LoadEffect,
 * whose callbacks hold references and test them again, since a hero or pet may be gone by then.
 * Effects passed to KeepCardEffect carry a hero's id in their name, and RemoveCardVfx finds them
 * by it.
 */
#include "battle/BattleSimulator.h"
#include "battle/Battlefield.h"
#include "battle/actors/HeroComponent.h"
#include "battle/effects/AoshuhongliuComponent.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/LianSuoShanDianComponent.h"
#include "battle/effects/SimpleEffects.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Skill.h"
#include "core/sound/ParticleAudioComponent.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

// The types and placement codes of a card's or skill's `Vfx`.
constexpr int kLastsTheFight = 1;
constexpr int kOnEachAction = 2;
constexpr std::string_view kUnderOpponent = "2";
constexpr std::string_view kByCard = "3";
constexpr std::string_view kAtOpponentSpine = "4";
constexpr std::string_view kAtTargetPet = "5";
constexpr std::string_view kAtActingPet = "6";

constexpr float kPetSoundRadius = 5;
constexpr double kDeadPetSeconds = 0.5;

/// What the names of a hero's card effects begin with.
std::string EffectPrefix(const std::string& heroId) {
    // The closing underscore keeps ids apart: without it, the prefix of hero 1 would also match
    // the effects of hero 12.
    return "heroId_" + heroId + "_";
}

// Lets an effect run out instead of cutting it off: loops, shooting, shield and sound are told to
// end first, and AutoDestroy gets the node with a delay of kEffectSeconds.
void FadeOut(Node& effect) {
    Battlefield::Loosen(effect);
    for (const auto& particles : effect.FindAllInChildren<ParticleSystem>()) particles->loop = false;
    if (auto* shooting = effect.TryGet<ContinuousShooting>()) shooting->Stop();
    if (auto* shield = effect.TryGet<TianguangzhidunComponent>()) shield->Hide();
    if (auto* audio = effect.TryGet<ParticleAudioComponent>()) audio->Stop();
    AutoDestroy::After(AutoDestroy::kEffectSeconds, effect);
}

}  // namespace

// No target or action is passed on, so a lasting effect shows nothing if its code is kByCard,
// kAtTargetPet or kAtActingPet.
void BattleSimulator::AddVfx1() {
    for (const HeroRef& hero : _heroes) {
        for (const CardVoPtr& owned : hero->Player()->CardVos) {
            const Card* card = ConfigMgr::Instance().Get<Card>(owned->ConfId);
            if (card && card->VfxType() == kLastsTheFight) AddVfxEffect(*hero, nullptr, nullptr, *card);
        }
    }
}

void BattleSimulator::AddPets() {
    for (const HeroRef& hero : _heroes) hero->AddPets();
}

// An action of another type, or one whose record is not found, leaves the cause null and shows no
// effect. The sound for IsHuShe does not depend on the skill having one.
void BattleSimulator::AddVfx2(HeroComponent& hc, HeroComponent* target, const Action& action) {
    const VfxText* cause = nullptr;
    if (action.ConfType == Action::TYPE_CARD) {
        cause = ConfigMgr::Instance().Get<Card>(action.ConfId);
    } else if (action.ConfType == Action::TYPE_HERO_SKILL) {
        cause = ConfigMgr::Instance().Get<Skill>(action.ConfId);
        if (Skill::IsHuShe(action.ConfId)) hc.PlaySound("xuchu_passive");
    }
    if (cause && cause->VfxType() == kOnEachAction) AddVfxEffect(hc, target, &action, *cause);
}

// The three codes handled first need both an action and a target. The others put the effect on a
// hero: the opponent for kUnderOpponent and kAtOpponentSpine, and the hero it comes from for any
// other code.
void BattleSimulator::AddVfxEffect(HeroComponent& from, HeroComponent* target, const Action* action,
                                   const VfxText& vfx) {
    const std::string name = vfx.VfxName();
    const std::string code = vfx.VfxObj();
    if (code == kByCard || code == kAtTargetPet || code == kAtActingPet) {
        if (!action || !target) return;
        if (code == kByCard) AddCardSpecificEffect(from, *target, *action, name);
        // The effect sits at a pet but is named after the target in both pet cases, so it fades
        // when the target's effects are removed.
        if (code == kAtTargetPet) AddEffectAtPet(name, target, action->TargetPet, target);
        if (code == kAtActingPet) AddEffectAtPet(name, from, action->FromPet, target);
        return;
    }

    const bool atSpine = code == kAtOpponentSpine;
    // The opponent is looked up through the player's Target because the target parameter is null
    // for effects that last the fight.
    const HeroRef bearer = atSpine || code == kUnderOpponent ? QueryHeroByUserId(from.Player()->Target) : HeroRef(from);
    const bool lasting = vfx.VfxType() == kLastsTheFight;
    LoadEffect(name, [this, bearer, atSpine, lasting](const Template& effect) {
        // A lasting effect that arrives after its duel would have nothing to end it.
        if (!bearer || (lasting && bearer->Vo->Done())) return;
        Node& placed = PlayCardEffect(effect, *bearer);
        // Without a body spine the effect stays where it was instantiated under the hero.
        if (atSpine && bearer->QueryBodySpineT()) placed.SetPosition(bearer->QueryBodySpinePos());
    });
}

// Serves kByCard, where the card itself decides how its effect is played. A card not named here
// shows nothing.
void BattleSimulator::AddCardSpecificEffect(HeroComponent& from, HeroComponent& target, const Action& action,
                                            const std::string& name) {
    // The configured name is not used for this card; its effect is a projectile that flies from
    // the acting pet.
    if (action.ConfId == Card::TOU_MAO_SHOU_WEI) return PetAttack(from, target, action, "PetAttack2");

    const HeroRef caster = from;
    const HeroRef victim = target;
    if (action.ConfId == Card::YUE_YING_SHE_XIAN) {
        LoadEffect(name, [this, caster, victim](const Template& effect) {
            if (!caster || !victim) return;
            // The node is not placed under the hero, unlike in PlayCardEffect, but still gets the
            // caster's id so that it ends with the caster's duel.
            Node& placed = KeepCardEffect(Battlefield::Loosen(Instantiate(effect)), *caster);
            placed.Get<LianSuoShanDianComponent>().ShowEffect(caster->QueryBodySpineT(), victim->QueryBodySpineT());
        });
    } else if (action.ConfId == Card::SHEN_SHU_MIAO_FA) {
        LoadEffect(name, [this, caster, victim](const Template& effect) {
            if (!caster || !victim) return;
            Node& placed = PlayCardEffect(effect, *caster);
            placed.Get<AoshuhongliuComponent>().Play(caster->QueryBodySpineT(), victim->QueryBodySpineT());
        });
    } else if (action.ConfId == Card::TONG_JIN) {
        LoadEffect(name, [this, caster](const Template& effect) {
            if (!caster) return;
            Node& placed = KeepCardEffect(Battlefield::Loosen(Instantiate(effect)), *caster);
            placed.SetPosition(Battlefield::Home(DuelHomeOf(*caster->Player())));
        });
    }
}

void BattleSimulator::AddEffectAtPet(const std::string& name, HeroRef petOwner, const std::string& petId,
                                     HeroRef namedAfter) {
    LoadEffect(name, [this, petOwner, petId, namedAfter](const Template& effect) {
        // The pet is looked up after loading, as it may have gone in the meantime; then nothing is
        // placed.
        const Ref<Node> pet = petOwner && namedAfter ? petOwner->QueryPetObj(petId) : nullptr;
        // The effect becomes a sibling of the pet, so the pet's own position can be used for it
        // unchanged.
        if (pet) KeepCardEffect(Instantiate(effect, pet->Parent()), *namedAfter).SetPosition(pet->Position());
    });
}

void BattleSimulator::LoadEffect(const std::string& name, Placement place) {
    // These archives are kept for the run: every match plays the same effects again.
    ResourceMgr::Instance().Load<Template>(Battlefield::EffectArchive(name), name,
                                           InMatch([place = std::move(place)](const TemplatePtr& effect) {
                                               if (effect) place(*effect);
                                           }));
}

Node& BattleSimulator::PlayCardEffect(const Template& effect, HeroComponent& hero) {
    return KeepCardEffect(Instantiate(effect, hero.Owner()), hero);
}

Node& BattleSimulator::KeepCardEffect(Node& effect, const HeroComponent& hero) {
    // The name is the one link between an effect and its hero. Renaming the node later would make
    // RemoveCardVfx miss it, unless it is called with an empty list.
    effect.name = EffectPrefix(hero.Vo->Id) + effect.name;
    _cardVfxObjects.emplace_back(effect);
    return effect;
}

// An empty list ends the effects of all heroes. Entries whose node is already gone are dropped on
// the way, whichever heroes were asked for.
void BattleSimulator::RemoveCardVfx(std::span<const std::string> heroIds) {
    std::erase_if(_cardVfxObjects, [&](const Ref<Node>& effect) {
        if (!effect) return true;
        const auto owns = [&](const std::string& heroId) { return effect->name.starts_with(EffectPrefix(heroId)); };
        const bool ends = heroIds.empty() || std::ranges::any_of(heroIds, owns);
        if (ends) FadeOut(*effect);
        return ends;
    });
}

// The projectile is not handed to KeepCardEffect, so RemoveCardVfx does not end it in flight.
// Without a pet, a victim or the victim's body spine there is nothing to launch from or aim at.
void BattleSimulator::PetAttack(HeroComponent& from, HeroComponent& target, const Action& action,
                                const std::string& petAttackEffect) {
    LoadEffect(petAttackEffect,
               [owner = HeroRef(from), victim = HeroRef(target), petId = action.FromPet](const Template& effect) {
                   const Ref<Node> pet = owner && victim ? owner->QueryPetObj(petId) : nullptr;
                   if (!pet || !victim->QueryBodySpineT()) return;
                   ProjectileMover::Launch(effect, *pet, victim->QueryBodySpinePos());

                   SoundManager& sound = SoundManager::Instance();
                   const Vec3 place = owner->Owner().Position();
                   // The sound is placed at the pet's owner, so several pets of one hero striking
                   // together are heard as one.
                   if (!sound.IsSoundPlayingNearBy("质子攻击", place, kPetSoundRadius))
                       sound.PlaySound("质子攻击", place);
               });
}

// The reference is held by value because the routine outlives the call, and it is tested after the
// wait since the node may be destroyed meanwhile. The pet is switched off, not destroyed.
Routine BattleSimulator::RemoveDeadPet(Ref<Node> pet) {
    co_await Seconds(kDeadPetSeconds);
    if (!pet) co_return;
    SoundManager::Instance().PlaySound("质子死亡", pet->Position());
    pet->SetActive(false);
}

}  // namespace Yoln
