/*
 * Reads battle actions, with the buff and mark records that belong to them, from received objects,
 * and describes an action as text. Each parser has a table that ties members to keys, which are
 * numbers written as strings. The table is static, so it is built on the first call and reused by
 * later ones. The key is what ties a member to the data: renaming a member changes nothing there,
 * while changing its key makes it read another entry.
 */
#include "battle/vos/Action.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Skill.h"
#include "net/records/Wire.h"

namespace Yoln {
namespace {

using Wire::Always;
using Wire::Optional;

// A name's position is the numeric value of its ActionType, so the list must keep the order of the
// enum: 0 is None and 7 is HpAdd. A name put in the middle shifts all that follow.
constexpr std::string_view kTypeNames[] = {
    "None",
    "Attack",
    "BeHit",
    "Poisoned",
    "Frozen",
    "MpAdd",
    "SkillActive",
    "HpAdd",
    "SpeedAdd",
    "AdModify",
    "MpModify",
    "HpUpperLimitModify",
    "BuffLevelModify",
    "BuffDamage",
    "MpFull",
    "AddAddAfter20s",
    "Dizzy",
    "AddReviveTimes",
    "Disarmed",
    "PlayRevive",
    "WillRevive",
    "SyncMark",
    "Silence",
    "CancelSilence",
    "PlayExtensionAttack",
    "EvaModify",
    "CritModify",
    "AddPet",
    "Transformation",
    "Times",
};

// A value without a name is printed as its number, so 30, one past the last name, gives "30". A
// negative value becomes a huge index through the cast and takes the same path.
std::string NameOf(ActionType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTypeNames) ? std::string(kTypeNames[index]) : std::to_string(static_cast<int>(type));
}

}  // namespace

BuffInAction& BuffInAction::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<BuffInAction> kTable{
        Always<&BuffInAction::Id>("0"),
        Always<&BuffInAction::OriLevel>("1"),
        Always<&BuffInAction::CurLevel>("2"),
        Always<&BuffInAction::ModifyByTrigger>("3"),
    };
    return kTable.Read(*this, obj);
}

// The first three keys mean the same as in BuffInAction, but a mark has no entry for a trigger.
MarkInAction& MarkInAction::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MarkInAction> kTable{
        Always<&MarkInAction::Id>("0"),
        Always<&MarkInAction::OriLevel>("1"),
        Always<&MarkInAction::CurLevel>("2"),
    };
    return kTable.Read(*this, obj);
}

Action& Action::ParseFromSfsObject(const Sfs::Object& obj) {
    // The keys are not consecutive: 3 and 22 to 26 are not read. A member's key therefore cannot
    // be worked out from its position in the table and has to be written out. Type and ConfType
    // are the two bound with Always.
    static const Wire::Table<Action> kTable{
        Always<&Action::Type>("0"),
        Optional<&Action::IsCrit>("1"),
        Optional<&Action::IsMissing>("2"),
        Optional<&Action::HeroId>("4"),
        Optional<&Action::TargetId>("5"),
        Optional<&Action::Speed>("6"),
        Optional<&Action::OriSpeed>("7"),
        Optional<&Action::CurSpeed>("8"),
        Optional<&Action::OriHp>("9"),
        Optional<&Action::CurHp>("10"),
        Optional<&Action::OriMp>("11"),
        Optional<&Action::CurMp>("12"),
        Optional<&Action::MagicDmg>("13"),
        Optional<&Action::RealDmg>("14"),
        Optional<&Action::DuDmg>("15"),
        Optional<&Action::ConfId>("16"),
        Optional<&Action::AdDiff>("17"),
        Optional<&Action::IsFightback>("18"),
        Optional<&Action::HpUpperLimit>("19"),
        Optional<&Action::Buff>("20"),
        Optional<&Action::BuffId>("21"),
        Optional<&Action::ReviveTimes>("27"),
        Optional<&Action::IsSkillPassive>("28"),
        Always<&Action::ConfType>("29"),
        Optional<&Action::Mark>("30"),
        Optional<&Action::FromAd>("31"),
        Optional<&Action::OriEva>("32"),
        Optional<&Action::CurEva>("33"),
        Optional<&Action::OriCrit>("34"),
        Optional<&Action::CurCrit>("35"),
        Optional<&Action::IgnoreDmg>("36"),
        Optional<&Action::DianDamage>("37"),
        Optional<&Action::FromPet>("38"),
        Optional<&Action::Transformation>("39"),
        Optional<&Action::TargetPet>("40"),
        Optional<&Action::Tag2NormalAttack>("41"),
        Optional<&Action::Times>("42"),
    };
    return kTable.Read(*this, obj);
}

bool Action::IsSkillActive() const {
    // ConfId is a skill's id only for this ConfType. Without the test, the id of a card could
    // happen to match a skill, and the combat log would tell the hit as that skill's.
    if (ConfType != TYPE_HERO_SKILL) return false;
    const Skill* skill = ConfigMgr::Instance().Get<Skill>(ConfId);
    // An id that the configuration does not know counts as not active, as does a skill of another
    // type.
    return skill && skill->Type == Skill::TYPE_ACTIVE;
}

// Gives the type by name, the two heroes, the changes of hit points and magic, and the flags for
// critical and missed hits. Other members, such as BuffId or AdDiff, do not appear, so two
// different actions can give the same text.
std::string Action::ToString() const {
    return fmt::format("Type:{},HeroId:{},TargetId:{},OriHp:{},CurHp:{},OriMp:{},CurMp:{},IsCrit:{},IsMissing:{}",
                       NameOf(Type), HeroId, TargetId, OriHp, CurHp, OriMp, CurMp, IsCrit, IsMissing);
}

}  // namespace Yoln
