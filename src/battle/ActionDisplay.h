#pragma once

#include <optional>
#include <string_view>

#include "battle/vos/Action.h"

namespace Yoln {

class BattleSimulator;
class HeroComponent;
struct PetVo;

/// Applies one action to the match's records, tells the screens, and shows it on the battlefield. A `quiet` one changes
/// the same records and sends the same events, but has no animation, effect or floating number.
class ActionDisplay {
public:
    /// What the action names, or its type needs, that does not exist. Only an action that lacks nothing can be run.
    static std::optional<std::string_view> FindLack(const Action& action, const HeroComponent* from,
                                                    const HeroComponent* target);

    ActionDisplay(BattleSimulator& match, const ActionPtr& action, int frameNum, bool quiet, HeroComponent& from,
                  HeroComponent* target);

    void Run();

private:
    struct Kind {
        void (ActionDisplay::*apply)();
        bool needsTarget;
    };
    static std::optional<Kind> KindOf(ActionType type);

    void Nothing() {}
    void Attack();
    void BeHit();
    void MpAdd();
    void SkillActive();
    void HpAdd();
    void SpeedAdd();
    void AdModify();
    void MpModify();
    void HpUpperLimitModify();
    void BuffLevelModify();
    void BuffDamage();
    void Dizzy();
    void AddReviveTimes();
    void Disarmed();
    void PlayRevive();
    void WillRevive();
    void SyncMark();
    void Silence();
    void CancelSilence();
    void PlayExtensionAttack();
    void EvaModify();
    void CritModify();
    void AddPet();
    void Transformation();

    /// Null when the action befalls the hero itself.
    std::shared_ptr<PetVo> TargetPet() const;
    void ReportMana(const HeroComponent& hero) const;
    void Interrupt(HeroComponent& hero) const;
    void ShowNumbers() const;

    BattleSimulator& _match;
    const ActionPtr& _shared;
    const Action& _action;
    int _frameNum;
    bool _quiet;
    HeroComponent& _from;
    HeroComponent* _target;
};

}  // namespace Yoln
