/*
 * Keeps one hero's state during a fight and works out its current stats. The constructor gathers
 * marks and starting raises into _bonuses, and the stat methods combine row, level and bonus on
 * each call, so a changed bonus shows at once. Stack moves a status level and its bonus together,
 * so a level written directly would leave the two out of step.
 */
#include "servers/fight/Combatant.h"

#include <algorithm>
#include <cmath>

#include "servers/tables/Tables.h"

namespace Yoln::Servers {
namespace {

// Shares of the row's numbers.
constexpr float kHealthPerLevel = 0.15f;
constexpr float kAttackPerLevel = 0.02f;

constexpr float kSlowest = 0.3f;
constexpr float kFastest = 4;
constexpr float kMostEvasion = 0.6f;

float Hundredths(float value) {
    return std::round(value * 100) / 100;
}

}  // namespace

Combatant::Combatant(const Tables& tables, const Fighter& fighter)
    : id(fighter.id),
      row(tables.heroes.Get(fighter.heroId)),
      abilities(AbilitiesOf(tables, fighter)),
      _levelsGained(fighter.level - 1) {
    for (const auto& [markId, level] : fighter.marks) Stack(marks, tables.marks.Get(markId), level);
    for (const Ability& ability : abilities) {
        for (const Step& step : ability.power->start) {
            if (step.effect == Effect::Raise) Bonus(step.stat) += ability.Number(step.amount);
        }
    }
    // Comes last, since marks and raises can change the limit.
    health = HealthLimit();
}

float Combatant::Attack() const {
    // A row with 50 at level 6 and a bonus of 3 gives 50 * 1.1 + 3 = 58.
    return std::max(1.f, std::round(row.attack * (1 + kAttackPerLevel * _levelsGained) + Bonus(Stat::Attack)));
}

float Combatant::Speed() const {
    // The lower bound keeps even a heavily slowed hero's moves going forward.
    return Hundredths(std::clamp(row.speed * Factor(Stat::Speed), kSlowest, kFastest));
}

float Combatant::Crit() const {
    // The bonus is in percentage points, so 0.05 in the row and a bonus of 10 make 0.15.
    return Hundredths(std::clamp(row.crit + Bonus(Stat::Crit) / 100, 0.f, 1.f));
}

float Combatant::CritDamage() const {
    return row.critDamage + Bonus(Stat::CritDamage) / 100;
}

float Combatant::Evasion() const {
    return Hundredths(std::clamp(row.evasion + Bonus(Stat::Evasion) / 100, 0.f, kMostEvasion));
}

float Combatant::HealthLimit() const {
    return std::round(row.health * (1 + kHealthPerLevel * _levelsGained) + Bonus(Stat::Health));
}

float Combatant::ManaRate() const {
    // Stops at 0, so that Regenerate cannot take mana away.
    return std::max(0.f, row.manaRate + Bonus(Stat::ManaRate));
}

float Combatant::Factor(Stat stat) const {
    const float share = Bonus(stat) / 100;
    // A bonus of 50 gives 1.5 and one of -300 gives 1 / 4. The divisor is above 1 for every
    // negative share.
    return share >= 0 ? 1 + share : 1 / (1 - share);
}

int Combatant::Buff(const std::string& buffId) const {
    const auto buff = buffs.find(buffId);
    return buff == buffs.end() ? 0 : buff->second;
}

void Combatant::Stack(Levels& statuses, const StatusRow& status, int levels) {
    int& level = statuses[status.id];
    const int before = level;
    level = std::max(level + levels, 0);
    // A maxLevel of 0 or less means no cap.
    if (status.maxLevel > 0) level = std::min(level, status.maxLevel);
    // Counts the levels really gained or lost. At 4 of at most 5, adding 3 moves the stat by one
    // level only.
    Bonus(status.stat) += status.perLevel * (level - before);
}

float Combatant::AmountOf(const Step& step, const Ability& ability, const Combatant& foe) const {
    const float number = ability.Number(step.amount);
    const float share = number / 100;
    switch (step.percentOf) {
        case Basis::Attack: return share * Attack();
        case Basis::Health: return share * HealthLimit();
        // Goes by the foe's present health, not its limit.
        case Basis::FoeHealth: return share * foe.health;
        case Basis::FoePoison: return share * foe.Buff(kPoison);
        case Basis::FoeFrost: return share * foe.Buff(kFrost);
        case Basis::Shield: return share * Buff(kShield);
        default: return number;
    }
}

Ability* Combatant::FindSkill(bool passive) {
    const auto skill = std::ranges::find_if(abilities, [passive](const Ability& ability) {
        return ability.cause.type == Cause::Type::Skill && ability.cause.passive == passive;
    });
    // Points into abilities, so it holds only while that vector is not resized.
    return skill == abilities.end() ? nullptr : &*skill;
}

}  // namespace Yoln::Servers
