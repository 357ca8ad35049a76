#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "servers/fight/Ability.h"

namespace Yoln::Servers {

/// The statuses whose workings go beyond changing a stat.
constexpr const char* kPoison = "1";
constexpr const char* kFrost = "2";
constexpr const char* kShock = "3";
constexpr const char* kShield = "4";
constexpr const char* kEvolutionMark = "5";

constexpr float kFullMana = 100;

struct Pet {
    std::string id;
    float health = 0;
    float limit = 0;
    int age = 0;  ///< frames

    bool Alive() const { return health > 0; }
};

/// A hero during a fight. Health, attack and damage are whole numbers, since the client prints them as they come.
struct Combatant {
    enum class Move { None, Attack, Cast };

    struct Revival {
        Cause cause;
        float health = 0;
    };

    /// Counts in the lasting marks and the stats that its abilities raise at the start.
    Combatant(const Tables& tables, const Fighter& fighter);

    float Attack() const;
    float Speed() const;
    float Crit() const;
    float CritDamage() const;
    float Evasion() const;
    float HealthLimit() const;
    float ManaRate() const;

    /// The factor of a stat that is a percentage. It never reaches 0: -100 halves what +100 doubles.
    float Factor(Stat stat) const;
    float& Bonus(Stat stat) { return _bonuses[static_cast<int>(stat)]; }
    float Bonus(Stat stat) const { return _bonuses[static_cast<int>(stat)]; }

    int Buff(const std::string& buffId) const;
    /// Adds levels to one of `buffs` or `marks`, within its limits, and to the stat that it changes.
    void Stack(Levels& statuses, const StatusRow& status, int levels);

    /// The step's amount for this hero against that foe.
    float AmountOf(const Step& step, const Ability& ability, const Combatant& foe) const;
    Ability* FindSkill(bool passive);

    std::string id;
    const HeroRow& row;
    std::vector<Ability> abilities;

    float health = 0;
    float mana = 0;
    Levels buffs;
    Levels marks;
    std::deque<Pet> pets;  ///< the dead included, as in the client's list
    std::vector<Revival> revivals;
    bool transformed = false;

    Move move = Move::None;
    float progress = 0;  ///< through the move, 0 to 1

    // On the fight's clock.
    int stunnedUntil = 0;
    int disarmedUntil = 0;
    int silencedUntil = 0;
    int immuneUntil = 0;

private:
    int _levelsGained;
    std::array<float, static_cast<int>(Stat::Count)> _bonuses{};
};

}  // namespace Yoln::Servers
