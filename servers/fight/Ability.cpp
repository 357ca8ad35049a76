/*
 * Turns what a fighter has into a flat list of abilities with plain numbers. For each item the
 * table row is found, any raises for level are applied to a copy of its values, and Resolve picks
 * one entry from each list by star. The results point at the powers in the tables, which must
 * therefore outlive them.
 */
#include "servers/fight/Ability.h"

#include <algorithm>

#include "servers/tables/Tables.h"

namespace Yoln::Servers {
namespace {

Ability Resolve(Cause cause, const Power& power, const Values& values, int star) {
    const auto at = [star](const Stars& stars) {
        // Stars count from 1 and stop at the ends of the list: of {10, 20, 30}, star 2 takes 20
        // and star 5 takes 30. The empty case comes first because clamp needs a lower bound no
        // greater than the upper.
        return stars.empty() ? 0.f : stars[std::clamp<int>(star, 1, stars.size()) - 1];
    };
    return {.cause = std::move(cause),
            .power = &power,
            .number1 = at(values.number1),
            .number2 = at(values.number2),
            .chance = at(values.chance),
            .duration = at(values.duration),
            .limit = at(values.limit),
            .cooldown = at(values.cooldown),
            .threshold = at(values.threshold)};
}

void AddSkill(const Tables& tables, const Fighter& fighter, bool passive, std::vector<Ability>& abilities) {
    const std::string type = passive ? "1" : "2";
    const auto skill = std::ranges::find_if(
        tables.skills, [&](const SkillRow& row) { return row.heroId == fighter.heroId && row.type == type; });
    // A hero without a skill of this type, or still below the skill's star, simply gets no
    // ability.
    if (skill == tables.skills.end() || skill->star > fighter.star) return;

    Values values = skill->values;
    // Each match replaces the whole field, so when rows for stars 2 and 3 set the same one, a
    // fighter of star 3 keeps whichever stands later in the table.
    for (const HeroLevelRow& row : tables.heroLevels) {
        if (row.heroId == fighter.heroId && row.skillType == type && row.star <= fighter.star && row.field) {
            values.*row.field = row.value;
        }
    }
    abilities.push_back(Resolve({Cause::Type::Skill, skill->id, passive}, skill->power, values, 1));
}

Ability CardAbility(const CardRow& row, const OwnedCard& card) {
    Values values = row.values;
    // Level 1 keeps the row's own values and level 3 takes the second raise. Levels past the end
    // of the list take the last one.
    if (const int raised = std::min<int>(card.level - 1, row.levelValues.size()); raised > 0 && row.levelField) {
        values.*row.levelField = row.levelValues[raised - 1];
    }
    return Resolve({Cause::Type::Card, row.id}, row.power, values, card.star);
}

}  // namespace

std::vector<Ability> AbilitiesOf(const Tables& tables, const Fighter& fighter) {
    std::vector<Ability> abilities;
    for (const bool passive : {false, true}) AddSkill(tables, fighter, passive, abilities);
    for (const OwnedCard& card : fighter.cards) abilities.push_back(CardAbility(tables.cards.Get(card.id), card));
    for (const auto& [id, level] : fighter.genres) {
        const GenreRow& row = tables.genres.Get(id);
        // A genre's level stands in for the star, and its empty cause credits the action to no
        // row.
        if (level > 0) abilities.push_back(Resolve({}, row.power, row.values, level));
    }
    for (const std::string& id : fighter.equipment) {
        const EquipmentRow& row = tables.equipment.Get(id);
        abilities.push_back(Resolve({Cause::Type::Equipment, id}, row.power, row.values, 1));
    }
    return abilities;
}

}  // namespace Yoln::Servers
