/*
 * Turns a fighter into the keyed record that the client reads. A temporary `Combatant` works out
 * figures such as health, attack and marks, while identity, level, star and equipment come
 * straight from the fighter; small helpers shape the nested lists.
 */
#include "servers/fight/Fighter.h"

#include <fmt/format.h>
#include <algorithm>

#include "servers/fight/Combatant.h"

namespace Yoln::Servers {
namespace {

// Counts the steps that the mark has reached: 12 passes 5 and 10 and gives 2, 25 or more gives 4,
// and a missing mark gives 0.
int PetLevel(const Levels& marks) {
    constexpr int kEvolutionSteps[] = {5, 10, 15, 25};
    const auto mark = marks.find(kEvolutionMark);
    if (mark == marks.end()) return 0;
    return std::ranges::count_if(kEvolutionSteps, [&](int step) { return mark->second >= step; });
}

Sfs::Object MarkRecord(const Levels::value_type& mark) {
    return {{"0", mark.first}, {"1", mark.second}, {"2", 0.f}};
}

Sfs::Array EquipmentRecords(const Fighter& fighter) {
    Sfs::Array records;
    for (const std::string& id : fighter.equipment) {
        // The position in the id keeps two copies of one item apart: "h" gets "he0", then "he1".
        records.Add(Sfs::Object{{"0", fmt::format("{}e{}", fighter.id, records.size())}, {"1", id}});
    }
    return records;
}

}  // namespace

Sfs::Object HeroRecord(const Tables& tables, const Fighter& fighter) {
    Combatant hero(tables, fighter);
    // Buffs, pets and revivals all arrive as actions of the first frame.
    Sfs::Object record{
        {"0", fighter.id},
        {"1", fighter.heroId},
        {"2", hero.health},
        {"3", hero.mana},
        {"5", Sfs::Array{}},
        {"11", fighter.level},
        {"12", 0},
        {"13", false},
        {"14", hero.Attack()},
        {"15", hero.Speed()},
        {"16", hero.Evasion()},
        {"17", hero.Crit()},
        {"18", hero.HealthLimit()},
        {"21", Sfs::Array::From(hero.marks, MarkRecord)},
        {"23", Sfs::Array{}},
        {"24", PetLevel(hero.marks)},
        {"25", fighter.star},
        {"26", EquipmentRecords(fighter)},
    };
    for (const bool passive : {false, true}) {
        const Ability* skill = hero.FindSkill(passive);
        // A hero without such a skill gets no key for it.
        if (skill) record.Put(passive ? "20" : "19", Sfs::Object{{"0", skill->cause.id}, {"1", 0}});
    }
    return record;
}

}  // namespace Yoln::Servers
