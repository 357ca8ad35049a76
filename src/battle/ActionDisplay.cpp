/*
 * Carries out one battle action along a fixed path: FindLack checks it, the constructor binds it
 * to its heroes, and Run applies it. KindOf is the table behind both steps, giving the method to
 * call and whether that method needs a target. The methods copy the server's figures into the
 * hero, pet, buff and mark records and dispatch events about them. What is only for the eye comes
 * last or behind a check of the quiet flag, so a quiet action leaves the same records as a shown
 * one.
 */
#include "battle/ActionDisplay.h"

#include "battle/BattleSimulator.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/HeroComponent.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle/vos/BubbleData.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Mark.h"
#include "core/config/records/Skill.h"
#include "core/events/EventMgr.h"

namespace Yoln {
namespace {

/// No more numbers than this fit on the screen, whatever count the server names.
constexpr int kMostNumbers = 200;

void SetHp(const HeroComponent& hero, float hp) {
    hero.Vo->Hp = hp;
    Dispatch(EventConst::UpdateHpStatusBarInBattle, {hero.Vo->Id, hp});
}

void SetHp(const PetVoPtr& pet, float hp) {
    pet->Hp = hp;
    Dispatch(EventConst::BubblePetRefresh, pet);
}

// These are the types for which FindLack insists that a named pet exists. Each of them also needs
// a target in KindOf, and FindLack relies on that when it reads the target's pets.
bool CanBefallAPet(ActionType type) {
    return type == ActionType::BeHit || type == ActionType::HpAdd || type == ActionType::HpUpperLimitModify;
}

}  // namespace

// Pairs each type with its method. A type marked kOnTarget is refused by FindLack when there is no
// target, so its method may use _target unchecked; a method marked kAlone must not count on one.
std::optional<ActionDisplay::Kind> ActionDisplay::KindOf(ActionType type) {
    constexpr bool kOnTarget = true;
    constexpr bool kAlone = false;
    switch (type) {
        case ActionType::None:
        case ActionType::Poisoned:
        case ActionType::Frozen:
        case ActionType::MpFull:
        case ActionType::AddAddAfter20s:
        case ActionType::Times: return Kind{&ActionDisplay::Nothing, kAlone};
        case ActionType::Attack: return Kind{&ActionDisplay::Attack, kOnTarget};
        case ActionType::BeHit: return Kind{&ActionDisplay::BeHit, kOnTarget};
        case ActionType::MpAdd: return Kind{&ActionDisplay::MpAdd, kAlone};
        case ActionType::SkillActive: return Kind{&ActionDisplay::SkillActive, kAlone};
        case ActionType::HpAdd: return Kind{&ActionDisplay::HpAdd, kOnTarget};
        case ActionType::SpeedAdd: return Kind{&ActionDisplay::SpeedAdd, kOnTarget};
        case ActionType::AdModify: return Kind{&ActionDisplay::AdModify, kOnTarget};
        case ActionType::MpModify: return Kind{&ActionDisplay::MpModify, kOnTarget};
        case ActionType::HpUpperLimitModify: return Kind{&ActionDisplay::HpUpperLimitModify, kOnTarget};
        case ActionType::BuffLevelModify: return Kind{&ActionDisplay::BuffLevelModify, kOnTarget};
        case ActionType::BuffDamage: return Kind{&ActionDisplay::BuffDamage, kOnTarget};
        case ActionType::Dizzy: return Kind{&ActionDisplay::Dizzy, kOnTarget};
        case ActionType::AddReviveTimes: return Kind{&ActionDisplay::AddReviveTimes, kOnTarget};
        case ActionType::Disarmed: return Kind{&ActionDisplay::Disarmed, kOnTarget};
        case ActionType::PlayRevive: return Kind{&ActionDisplay::PlayRevive, kAlone};
        case ActionType::WillRevive: return Kind{&ActionDisplay::WillRevive, kAlone};
        case ActionType::SyncMark: return Kind{&ActionDisplay::SyncMark, kOnTarget};
        case ActionType::Silence: return Kind{&ActionDisplay::Silence, kOnTarget};
        case ActionType::CancelSilence: return Kind{&ActionDisplay::CancelSilence, kAlone};
        case ActionType::PlayExtensionAttack: return Kind{&ActionDisplay::PlayExtensionAttack, kAlone};
        case ActionType::EvaModify: return Kind{&ActionDisplay::EvaModify, kOnTarget};
        case ActionType::CritModify: return Kind{&ActionDisplay::CritModify, kOnTarget};
        case ActionType::AddPet: return Kind{&ActionDisplay::AddPet, kOnTarget};
        case ActionType::Transformation: return Kind{&ActionDisplay::Transformation, kOnTarget};
    }
    // There is no default case, so a number outside the enum ends up here and FindLack reports it
    // as "type".
    return std::nullopt;
}

// The order of the checks matters: the type and the heroes come first because the later checks
// dereference them. Run relies on a clean result, as it takes the value of KindOf unchecked and
// the methods read Buff and Mark directly.
std::optional<std::string_view> ActionDisplay::FindLack(const Action& action, const HeroComponent* from,
                                                        const HeroComponent* target) {
    const std::optional<Kind> kind = KindOf(action.Type);
    if (!kind) return "type";
    if (!from) return "hero";
    if (!target && kind->needsTarget) return "target";
    if (CanBefallAPet(action.Type) && !action.TargetPet.empty() && !target->Vo->QueryPet(action.TargetPet))
        return "pet";
    if (action.Type == ActionType::BuffLevelModify && !action.Buff) return "buff";
    if (action.Type == ActionType::SyncMark && !action.Mark) return "mark";

    const ConfigMgr& tables = ConfigMgr::Instance();
    if (action.HasCardTrigger() && !tables.Get<Card>(action.ConfId)) return "card";
    if (action.ConfType == Action::TYPE_HERO_SKILL && !tables.Get<Skill>(action.ConfId)) return "skill";
    if (action.Type == ActionType::BeHit && !from->Vo->SkillActive && action.IsSkillActive()) return "active skill";
    return std::nullopt;
}

// The action and its shared pointer are kept as references, so both must outlive this object. Mana
// gain belongs to the acting hero, so that hero replaces whatever target was given, and the
// numbers then appear at the hero's own place.
ActionDisplay::ActionDisplay(BattleSimulator& match, const ActionPtr& action, int frameNum, bool quiet,
                             HeroComponent& from, HeroComponent* target)
    : _match(match),
      _shared(action),
      _action(*action),
      _frameNum(frameNum),
      _quiet(quiet),
      _from(from),
      _target(action->Type == ActionType::MpAdd ? &from : target) {}

void ActionDisplay::Run() {
    // The acting hero's speed and attack are brought up to date before the type's own method runs,
    // so that method may overwrite the speed with CurSpeed. A mana gain leaves both as they are.
    if (_action.Type != ActionType::MpAdd) {
        _from.SetSpeed(_action.Speed);
        _from.Vo->Ad = _action.FromAd;
        Dispatch(EventConst::SyncHeroSpeed, _shared);
    }
    (this->*KindOf(_action.Type).value().apply)();

    // Records and events are complete by this point, so a quiet action or an absent battle scene
    // can stop here. Numbers appear only for a duel in view, while AddVfx2 is called for the
    // others as well.
    if (_quiet || !BattleSceneComponent::Instance()) return;
    if (_target && _match.DuelIsInView(*_from.Player())) ShowNumbers();
    _match.AddVfx2(_from, _target, _action);
}

void ActionDisplay::ShowNumbers() const {
    const bool movesHp = _action.Type == ActionType::HpAdd || _action.Type == ActionType::BeHit;
    const PetVoPtr pet = movesHp ? TargetPet() : nullptr;
    // A dead or missing pet has no place of its own here, so the numbers fall back to the hero's
    // position.
    const Ref<Node> petNode = pet && !pet->Dead() ? _target->QueryPetObj(pet->Id) : nullptr;
    const Vec3 place = (petNode ? *petNode : _target->Owner()).Position();
    // One bubble is sent per count: Times 3 gives three, 500 gives 200, and zero or less gives
    // none.
    for (int i = 0; i < std::min(_action.Times, kMostNumbers); ++i) {
        Dispatch(EventConst::NewBubble, {_shared, BattleSceneComponent::Instance()->WorldCamera, place});
    }
}

// Reads _target whenever a pet is named, so it suits only types that need a target. The result is
// also null if the target has no pet of that id.
PetVoPtr ActionDisplay::TargetPet() const {
    return _action.TargetPet.empty() ? nullptr : _target->Vo->QueryPet(_action.TargetPet);
}

void ActionDisplay::ReportMana(const HeroComponent& hero) const {
    Dispatch(EventConst::UpdateMpStatusBarInBattle, {hero.Vo->Id, _action.CurMp, _action.Type, _frameNum});
}

void ActionDisplay::Interrupt(HeroComponent& hero) const {
    if (!_quiet) hero.animator->SetParameter("Idle1", 1);
}

void ActionDisplay::Attack() {
    // A pet's attack changes no record of its owner; only the effect is played.
    if (!_action.FromPet.empty()) {
        if (!_quiet) _match.PetAttack(_from, *_target, _action, "PetAttack");
        return;
    }
    HeroVo& hero = *_from.Vo;
    // A hero who attacks is evidently able to act again, so these four states end here, among them
    // the death that WillRevive set. The cancel events go out even if nothing was set.
    hero.Dizzy = hero.Disarmed = hero.WillRevive = hero.Dead = false;
    Dispatch(EventConst::CancelDizzy, _action.HeroId);
    Dispatch(EventConst::CancelDisarmed, _action.HeroId);
    if (!_quiet) _from.PlayAttack(_action);
}

void ActionDisplay::BeHit() {
    _target->SetSpeed(_action.CurSpeed);
    const PetVoPtr pet = TargetPet();
    // A hit that names a pet leaves the hero's hit points alone.
    if (!pet) return SetHp(*_target, _action.CurHp);
    SetHp(pet, _action.CurHp);
    // The record gets its final hit points first, because Dead is asked of it right after. The
    // removal routine starts for a quiet action too.
    if (pet->Dead()) _match.StartRoutine(_match.RemoveDeadPet(_target->QueryPetObj(pet->Id)), "RemoveDeadPet");
}

void ActionDisplay::MpAdd() {
    // The record keeps whole mana, so 37.8 is stored as 37, while ReportMana sends the action's
    // CurMp unrounded.
    _from.Vo->Mp = std::floor(_action.CurMp);
    ReportMana(_from);
}

void ActionDisplay::SkillActive() {
    _from.Vo->Mp = _action.CurMp;
    _from.SetSpeed(_action.CurSpeed);
    ReportMana(_from);
    if (!_quiet) _from.PlaySkillActive(_action);
}

void ActionDisplay::HpAdd() {
    // Healing stops at the starting hit points: a CurHp of 520 with an HpOnStart of 500 is stored
    // as 500. The same cap holds for a pet and for the acting hero.
    if (const PetVoPtr pet = TargetPet()) return SetHp(pet, std::min(_action.CurHp, pet->HpOnStart));
    _from.SetSpeed(_action.CurSpeed);
    SetHp(_from, std::min(_action.CurHp, _from.Vo->HpOnStart));
}

void ActionDisplay::SpeedAdd() {
    _target->SetSpeed(_action.CurSpeed);
    Dispatch(EventConst::HeroSynced, _target->Vo);
}

void ActionDisplay::AdModify() {
    // Run has already written the new attack value, so only the event is left to send.
    Dispatch(EventConst::HeroSynced, _from.Vo);
}

void ActionDisplay::MpModify() {
    _from.Vo->Mp = std::floor(_action.CurMp);
    ReportMana(*_target);
}

void ActionDisplay::HpUpperLimitModify() {
    _from.SetSpeed(_action.CurSpeed);
    if (_action.TargetPet.empty()) {
        SetHp(_from, _action.CurHp);
        return Dispatch(EventConst::UpdateHpUpperLimitStatusBarInBattle, {_from.Vo->Id, _action.HpUpperLimit});
    }
    for (const PetVoPtr& pet : _target->Vo->Pets) {
        if (pet->Id != _action.TargetPet) continue;
        // The pet's cap moves together with its hit points; otherwise HpAdd would cut later
        // healing at the old figure.
        pet->HpOnStart = _action.CurHp;
        SetHp(pet, _action.CurHp);
    }
}

void ActionDisplay::BuffLevelModify() {
    BuffVoPtr buff = _target->Vo->QueryBuff(_action.Buff->Id);
    // A buff seen for the first time is added at level 0 and gets its real level just below.
    // CurLevel is the new level and not a step: level 2 with a CurLevel of 5 becomes 5.
    if (!buff) buff = _target->Vo->Buffs.emplace_back(std::make_shared<BuffVo>(_action.Buff->Id, 0));
    buff->Level = _action.Buff->CurLevel;
    Dispatch(EventConst::RefreshBuffs, _action.TargetId);
}

void ActionDisplay::BuffDamage() {
    _target->SetSpeed(_action.CurSpeed);
    SetHp(*_target, _action.CurHp);
}

void ActionDisplay::Dizzy() {
    // A fallen hero is not stunned, so neither the event nor the idle animation disturbs the fall.
    if (_target->Vo->Hp <= 0) return;
    _target->Vo->Dizzy = true;
    Dispatch(EventConst::Dizzy, _action.TargetId);
    Interrupt(*_target);
}

void ActionDisplay::AddReviveTimes() {
    _target->Vo->ReviveTimes = _action.ReviveTimes;
}

void ActionDisplay::Disarmed() {
    if (_target->Vo->Hp <= 0) return;
    _target->Vo->Disarmed = true;
    Dispatch(EventConst::Disarmed, _action.TargetId);
    Interrupt(*_target);
}

void ActionDisplay::PlayRevive() {
    if (!_quiet) _from.animator->PlayRevive();
}

void ActionDisplay::WillRevive() {
    // Both flags stay set until the hero's own next Attack clears them, which is how a revived
    // hero counts as alive again.
    _from.Vo->WillRevive = _from.Vo->Dead = true;
    if (_quiet) return;
    _from.animator->SetParameter("Die", 1);
    if (const auto opponent = _match.QueryHeroByUserId(_from.Player()->Target)) Interrupt(*opponent);
    // The effect may arrive after this object, or even the hero, is gone. The callback therefore
    // captures the match and a Ref, and places nothing if the Ref is empty.
    _match.LoadEffect("revive", [&match = _match, fallen = Ref<HeroComponent>(_from)](const Template& effect) {
        if (fallen) match.PlayCardEffect(effect, *fallen);
    });
}

void ActionDisplay::SyncMark() {
    MarkVoPtr mark = _target->Vo->QueryMark(_action.Mark->Id);
    if (!mark) {
        mark = _target->Vo->MarkVos.emplace_back(std::make_shared<MarkVo>());
        mark->Id = _action.Mark->Id;
    }
    mark->Level = _action.Mark->CurLevel;
    // The mark is handed on only after its new level is stored.
    if (mark->Id == Mark::JIN_HUA) _target->SyncJinHuaMark(*mark);
    Dispatch(EventConst::SyncMark, _target->Vo->Id);
}

void ActionDisplay::Silence() {
    if (_target->Vo->Hp <= 0) return;
    _target->Vo->Silence = true;
    Dispatch(EventConst::Silence, _action.TargetId);
}

void ActionDisplay::CancelSilence() {
    // This type may come without a target, so the check stands here instead of in FindLack.
    if (!_target) return;
    _target->Vo->Silence = false;
    Dispatch(EventConst::CancelSilence, _action.TargetId);
}

void ActionDisplay::PlayExtensionAttack() {
    if (_quiet) return;
    // The extension stops following the hero's animator while it plays its own clip, and the
    // callback resets the parameter and joins them again. It captures the hero and not this
    // object, which may no longer exist by then.
    _from.animator->EnableExtensionSync(false);
    _from.extensionAnimator->SetParameter("ExtAttack", 1, _from.Bind([&hero = _from] {
        hero.extensionAnimator->ResetParameter("ExtAttack");
        hero.animator->EnableExtensionSync(true);
    }));
}

void ActionDisplay::EvaModify() {
    _target->Vo->Eva = _action.CurEva;
    Dispatch(EventConst::HeroSynced, _target->Vo);
}

void ActionDisplay::CritModify() {
    _target->Vo->Crit = _action.CurCrit;
    Dispatch(EventConst::HeroSynced, _target->Vo);
}

void ActionDisplay::AddPet() {
    const auto pet = std::make_shared<PetVo>();
    // For this type FromPet is the id of the new pet, which joins the target hero. CurHp serves as
    // both its present and its starting hit points, so healing cannot lift it above that.
    pet->Id = _action.FromPet;
    pet->Hp = pet->HpOnStart = _action.CurHp;
    _target->Vo->Pets.push_back(pet);
    _target->AddPetByVo(pet);
}

void ActionDisplay::Transformation() {
    HeroVo& hero = *_target->Vo;
    hero.Ad = _action.FromAd;
    hero.Speed = _action.Speed;
    hero.Eva = _action.CurEva;
    hero.Hp = _action.CurHp;
    _target->Transformation(_action.Transformation);
    Dispatch(EventConst::HeroSynced, _target->Vo);

    // These two lines come last because a hero may transform itself, and then _from and _target
    // are the same. CurSpeed then replaces the Speed written above, and recorded hit points of 900
    // over an HpOnStart of 800 end as 800.
    _from.SetSpeed(_action.CurSpeed);
    SetHp(_from, std::min(_from.Vo->Hp, _from.Vo->HpOnStart));
}

}  // namespace Yoln
