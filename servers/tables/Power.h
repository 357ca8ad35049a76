#pragma once

#include <string>
#include <vector>

namespace Yoln::Servers {

// What cards, skills, genres and equipment do in a fight. content/tables/schema.proto explains every member; the
// enumerations here have its numbers.

enum class Stat {
    Attack,
    Speed,
    Crit,
    CritDamage,
    Evasion,
    Health,
    ManaRate,
    DamageDealt,
    Armour,
    Healing,
    Magic,
    Poison,

    PetPower,
    Count
};

enum class Effect {
    Damage,
    MagicDamage,
    TrueDamage,
    Heal,
    Mana,
    BurnMana,
    Raise,
    Lower,
    Buff,
    Mark,
    Stun,
    Disarm,
    Silence,
    Immune,
    Cleanse,
    Revive,
    Transform,
    Summon,
    PetStrike,
    PetHeal,
    PetGrow,
    Count
};

enum class Trigger { Never, Attack, Crit, Hurt, Dodge, Cast, Timer, LowHealth, Healed, PetAttack, PetHurt, Count };

enum class Amount { Number1, Number2, Duration, Count };

enum class Basis { Flat, Attack, Health, FoeHealth, FoePoison, FoeFrost, Shield, Count };

struct Step {
    Effect effect = Effect::Damage;
    Amount amount = Amount::Number1;
    Basis percentOf = Basis::Flat;
    Stat stat = Stat::Attack;
    std::string status;  ///< a buff's or mark's id
    int times = 1;
};

struct Power {
    std::vector<Step> start;
    Trigger on = Trigger::Never;
    std::vector<Step> then;
};

/// A number for each star, from the first. The last also holds for any further stars; with none, the number is 0.
using Stars = std::vector<float>;

/// A row's `Number1`, `Number2`, `Pro`, `Duration`, `Max`, `Cd` and `Threshold`.
struct Values {
    Stars number1, number2, chance, duration, limit, cooldown, threshold;
};

}  // namespace Yoln::Servers
