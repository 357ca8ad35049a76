/*
 * Plays a hero's clips during and after a duel and keeps the state that goes with them. Longer
 * sequences are built from clip callbacks: one clip ends and its callback starts the next, or
 * starts a routine that waits first. Won, Lost and Draw go through EndFight, which drops the other
 * form and records the outcome. That outcome then holds back the shield and decides whether a
 * fallen hero may still sink, until GoHome clears it.
 */
#include "battle/BattleSimulator.h"
#include "battle/Battlefield.h"
#include "battle/actors/AnimatorComponent.h"
#include "battle/actors/HeroComponent.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/SimpleEffects.h"
#include "core/config/records/Buff.h"
#include "core/config/records/Hero.h"
#include "core/util/FpsHelper.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "guide/GuideMgr.h"
#include "net/login/LoginMgr.h"

namespace Yoln {
namespace {

// The restart and the stop find the waiting routine by this name, so both must use the same one.
constexpr std::string_view kVictoryRoutine = "RestBetweenVictories";
/// The frame rate at which a fight takes as long as its clips.
constexpr float kClipFrameRate = 30;
constexpr double kSecondsBeforeCelebrating = 0.5;
constexpr int kDoubleSkillLevel = 4;

}  // namespace

void HeroComponent::Play(std::string_view animation, std::function<void()> then) {
    animator->SetParameter(animation, 1, std::move(then));
}

void HeroComponent::SetSpeed(float valueSpeed) {
    if (Vo->WillRevive || valueSpeed < 0) return;
    // The replay advances by frames, not by time, so the clips must slow down with it.
    const float pace = static_cast<float>(FpsHelper::Instance().Fps()) / kClipFrameRate;
    // At 15 frames a second the pace is 0.5, so an AttackDuration of 0.8 at 1.5 attacks a second
    // gives 0.5 * 0.8 * 1.5 = 0.6.
    animator->SetSpeed(pace * Vo->Conf()->AttackDuration * valueSpeed);
}

void HeroComponent::PlayAttack(const Action& action) {
    constexpr std::string_view kAttacks[] = {"Attack", "Attack2", "Attack3"};
    if (action.ConfType == Action::TYPE_HERO_SKILL && animator->HasState("AttackSkill")) return Play("AttackSkill");
    const std::string_view drawn = kAttacks[Random::Range(0, static_cast<int>(std::size(kAttacks)))];
    // A model without the drawn clip falls back, so a hero that has just "Attack" and "Attack2"
    // plays "Attack" for draws 0 and 2.
    Play(animator->HasState(drawn) ? drawn : "Attack");
}

void HeroComponent::PlaySkillActive(const Action& action) {
    if (animator->HasState("Attacksss")) {
        // All three conditions must hold: the same hero at level 3, or with Times at 1, plays the
        // single clip.
        const bool twice = action.Times >= 2 && Vo->ConfigId == Hero::GUAN_YU && Vo->HeroLevel == kDoubleSkillLevel;
        Play(twice ? "Attacksss1" : "Attacksss", [this] { Play("Attack"); });
    } else {
        Play("Attack");
    }
    if (const auto line = Vo->Conf()->ActiveSpeechFile()) Speak(*line);
}

void HeroComponent::Transformation(std::string transformation) {
    // ShowForm takes no argument, so the new name has to be stored before the call.
    _transformationStatus = std::move(transformation);
    ShowForm();
    if (!_transformationStatus.empty() && _transformEffect) {
        Node& effect = Instantiate(*_transformEffect, Owner());
        effect.SetLocalPosition(Vec3(0));
        AutoDestroy::After(AutoDestroy::kEffectSeconds, effect);
    }
    if (Vo->ConfigId == Hero::DIAO_CHAN) PlaySound("huyao_transform");
}

void HeroComponent::EndFight(TurnStatus status) {
    Transformation({});
    _currentTurnStatus = status;
    // The shield is hidden, not destroyed, so RefreshShield can show the same one in a later duel.
    if (_buffShiComponent) _buffShiComponent->Show(false);
}

void HeroComponent::Won() {
    EndFight(TurnStatus::Won);
    RemovePets();
    Play("Idle1");
    StartRoutine(PlayWon(), "PlayWon");
}

void HeroComponent::Lost() {
    EndFight(TurnStatus::Lost);
    RemovePets();
    Play("Die", [this] {
        // The clip may end after GoHome has reset the outcome; without this check a hero already
        // back home would sink there.
        if (_currentTurnStatus == TurnStatus::Lost) BodySinking(Battlefield::kBurialSeconds);
    });
}

// Unlike the other two outcomes, a draw leaves the pets standing.
void HeroComponent::Draw() {
    EndFight(TurnStatus::Draw);
    Play("Idle1");
}

Routine HeroComponent::PlayWon() {
    co_await Seconds(kSecondsBeforeCelebrating);
    // The celebration goes on by itself once begun, and the speech is spoken even if the model has
    // no such clip.
    if (animator->HasState("Victory")) PlayVictoryAnimation();
    PlayVictorySpeech();
}

void HeroComponent::PlayVictoryAnimation() {
    // Clip and rest take turns: the clip's end starts the rest, and the rest's end starts the
    // clip. Restarting by name keeps a single rest waiting.
    Play("Victory", [this] { RestartRoutine(RestBetweenVictories(), kVictoryRoutine); });
}

Routine HeroComponent::RestBetweenVictories() {
    Play("Idle1");
    co_await Seconds(Random::Range(2, 5));
    PlayVictoryAnimation();
}

void HeroComponent::StopVictoryAnimation() {
    StopRoutine(kVictoryRoutine);
    Play("Idle1");
}

void HeroComponent::RandomVictory() {
    // A draw of 0 out of 0, 1 and 2 celebrates; the end of either clip draws again.
    Play(Random::Range(0, 3) == 0 ? "Victory" : "Idle1", [this] { RandomVictory(); });
}

void HeroComponent::RefreshShield(const std::string& heroId) {
    if (heroId != Vo->Id || _currentTurnStatus != TurnStatus::None || Vo->Done()) return;
    const BuffVoPtr buff = Vo->QueryBuff(Buff::SHI);
    // A missing buff leaves the shield as it stands; it is a level of 0 that hides it.
    if (!buff || !_shield) return;
    if (!_buffShiComponent) _buffShiComponent = Instantiate(*_shield, Owner()).Get<BuffShiComponent>();
    // The body can arrive after the shield was made, so the bone is looked up again at each
    // refresh until it is found.
    if (!_buffShiComponent->FollowBone) _buffShiComponent->FollowBone = QueryBodySpineT();
    _buffShiComponent->Show(buff->Level > 0);
}

void HeroComponent::CelebrateLevelUp(const UserVoPtr& synced) {
    // What counts is whose record was synced, not whose hero this is; the owner is compared
    // further down, for the guide's tip.
    if (!synced || synced->UserId != LoginMgr::Instance().UserId()) return;
    if (BattleSimulator::Instance().Status() != R::BattleStatus::Ready) return;
    // Syncs repeat, so each level is celebrated once: after level 3 the next celebration needs
    // another level.
    if (!Vo->CanUpgrade() || Vo->Level == UpgradeReminderLevel) return;

    if (animator->HasState("Victory")) Play("Victory", [this] { Play("Idle1"); });
    SpawnInWorld(_levelUp, Owner().LocalPosition());
    UpgradeReminderLevel = Vo->Level;
    if (GuideMgr::Instance().IsGuide && _player->UserId == synced->UserId)
        BattleSimulator::Instance().GuideBuyAPurpleCardTip();
}

}  // namespace Yoln
