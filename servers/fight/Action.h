/*
 * Names the kinds of action in a fight and the numbered members that describe one on the wire.
 * There is no logic here, but the enumerators get their numbers from their order, while the keys
 * have theirs written out.
 */
#pragma once

namespace Yoln::Servers {

// Numbered by position, from None at 0 to Times at 29, so a kind put in or taken out midway shifts
// all that follow.
enum class ActionType {
    None,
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
    Overtime,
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
    // Not a kind of action but their number, 30 with None included; it holds only while this stays
    // last.
    Count
};

/// The members of an action on the wire.
namespace ActionKey {
// The keys are text, and their numbering skips 3, 22 to 26 and 41. Reordering these lines changes
// nothing, unlike in the enum above.
constexpr const char* kType = "0";
constexpr const char* kIsCrit = "1";
constexpr const char* kIsMissing = "2";
constexpr const char* kHero = "4";
constexpr const char* kTarget = "5";
constexpr const char* kSpeed = "6";
constexpr const char* kSpeedBefore = "7";
constexpr const char* kSpeedAfter = "8";
constexpr const char* kHealthBefore = "9";
constexpr const char* kHealthAfter = "10";
constexpr const char* kManaBefore = "11";
constexpr const char* kManaAfter = "12";
constexpr const char* kIsMagic = "13";
constexpr const char* kIsTrue = "14";
constexpr const char* kIsPoison = "15";
// The cause is spread over three members that are not neighbours: its id here, and its passive
// flag and type at "28" and "29".
constexpr const char* kCauseId = "16";
constexpr const char* kAttackChange = "17";
constexpr const char* kIsCounter = "18";
constexpr const char* kLimitChange = "19";
constexpr const char* kBuff = "20";
constexpr const char* kBuffId = "21";
constexpr const char* kRevivals = "27";
constexpr const char* kIsPassive = "28";
constexpr const char* kCauseType = "29";
constexpr const char* kMark = "30";
constexpr const char* kAttack = "31";
constexpr const char* kEvasionBefore = "32";
constexpr const char* kEvasionAfter = "33";
constexpr const char* kCritBefore = "34";
constexpr const char* kCritAfter = "35";
constexpr const char* kIsIgnored = "36";
constexpr const char* kShockDamage = "37";
constexpr const char* kPet = "38";
constexpr const char* kForm = "39";
constexpr const char* kTargetPet = "40";
constexpr const char* kTimes = "42";
}  // namespace ActionKey

}  // namespace Yoln::Servers
