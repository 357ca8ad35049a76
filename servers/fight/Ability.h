#pragma once

#include <string>
#include <vector>

#include "servers/fight/Fighter.h"
#include "servers/tables/Rows.h"

namespace Yoln::Servers {

/// The row that an action is credited to. The client shows its effect, and lists it in the fight's statistics.
struct Cause {
    enum class Type { None = -1, Card = 0, Skill = 1, Equipment = 4 };

    Type type = Type::None;
    std::string id;
    bool passive = false;
};

/// A card, skill, genre or piece of equipment in one fighter's hands, with the numbers of its star and level.
struct Ability {
    Cause cause;
    const Power* power = nullptr;  ///< in the tables
    float number1 = 0;
    float number2 = 0;
    float chance = 0;  ///< percent; 0 for always
    float duration = 0;
    float limit = 0;  ///< uses in a fight; 0 for any number
    float cooldown = 0;
    float threshold = 0;

    int uses = 0;
    int readyAt = 0;      ///< on the fight's clock
    bool acting = false;  ///< keeps it from setting itself off

    float Number(Amount amount) const {
        return amount == Amount::Number1 ? number1 : amount == Amount::Number2 ? number2 : duration;
    }
};

/// Skills first, then cards, genres and equipment. Throws when an id names no row.
std::vector<Ability> AbilitiesOf(const Tables& tables, const Fighter& fighter);

}  // namespace Yoln::Servers
