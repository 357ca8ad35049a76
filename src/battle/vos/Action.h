#pragma once

#include <string_view>

#include "net/records/BaseVo.h"

namespace Yoln {

/// The values are those on the wire.
enum class ActionType {
    None,  ///< only the triggering of a card
    Attack,
    BeHit,
    Poisoned,
    Frozen,
    MpAdd,
    SkillActive,
    HpAdd,
    SpeedAdd,
    AdModify,
    MpModify,
    HpUpperLimitModify,
    BuffLevelModify,
    BuffDamage,
    MpFull,
    AddAddAfter20s,
    Dizzy,
    AddReviveTimes,
    Disarmed,
    PlayRevive,
    WillRevive,
    SyncMark,
    Silence,
    CancelSilence,
    PlayExtensionAttack,
    EvaModify,
    CritModify,
    AddPet,
    Transformation,
    Times,
};

struct BuffInAction final : BaseVo {
    std::string Id;
    int OriLevel = 0;
    int CurLevel = 0;
    bool ModifyByTrigger = false;

    BuffInAction& ParseFromSfsObject(const Sfs::Object& obj) override;
};

struct MarkInAction final : BaseVo {
    std::string Id;
    int OriLevel = 0;
    int CurLevel = 0;

    MarkInAction& ParseFromSfsObject(const Sfs::Object& obj) override;
};

/// One event of a fight. `Ori...` is a value before it and `Cur...` the value after; each type fills only a few.
struct Action final : BaseVo {
    // What `ConfId` names.
    static constexpr int TYPE_NONE = -1;
    static constexpr int TYPE_CARD = 0;
    static constexpr int TYPE_HERO_SKILL = 1;
    static constexpr int TYPE_HERO_LEVEL = 2;
    static constexpr int TYPE_CUSTOM = 3;
    static constexpr int TYPE_HERO_EQUIPMENT = 4;

    ActionType Type = ActionType::None;
    std::string HeroId;     ///< who acts
    std::string TargetId;   ///< who is acted upon
    std::string FromPet;    ///< the pet that attacks or is added
    std::string TargetPet;  ///< the target's pet, when it is that which is acted upon
    std::string ConfId;     ///< the card, skill or equipment that caused it
    int ConfType = TYPE_NONE;
    int Times = 1;  ///< how many equal hits it stands for

    bool IsCrit = false;
    bool IsMissing = false;  ///< evaded
    bool IsFightback = false;
    bool IsSkillPassive = false;
    bool MagicDmg = false;
    bool RealDmg = false;
    bool DuDmg = false;  ///< poison
    bool IgnoreDmg = false;
    bool Tag2NormalAttack = false;  ///< the statistics count it as a normal attack

    float Speed = -1;  ///< the acting hero's attacks a second; negative when not given
    float FromAd = 0;  ///< the acting hero's attack
    float OriSpeed = -1, CurSpeed = -1;
    float OriHp = 0, CurHp = 0;
    float OriMp = 0, CurMp = 0;
    float OriEva = 0, CurEva = 0;
    float OriCrit = 0, CurCrit = 0;
    float AdDiff = 0;
    float HpUpperLimit = 0;  ///< the change of the maximum
    float DianDamage = 0;    ///< the part of the damage that is lightning
    int ReviveTimes = 0;

    std::optional<BuffInAction> Buff;
    std::optional<MarkInAction> Mark;
    std::string BuffId;  ///< whose damage a `BuffDamage` is
    std::string Transformation;

    /// Caused by a hero's active skill.
    bool IsSkillActive() const;
    /// Caused by a card that it names.
    bool HasCardTrigger() const { return ConfType == TYPE_CARD && !ConfId.empty(); }
    std::string ToString() const;

    Action& ParseFromSfsObject(const Sfs::Object& obj) override;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace Yoln
