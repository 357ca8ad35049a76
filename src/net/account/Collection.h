#pragma once

#include <memory>
#include <string>

namespace Yoln {

struct Card;
struct Hero;

/// A hero in the account's collection.
struct HomeHeroVO {
    int id = 0;
    std::string user_id;
    std::string hero_id;
    int fragment = 0;
    int level = 0;  ///< stars; 0 while only fragments are held

    const Hero* conf() const;
};

/// A card in the account's collection.
struct HomeSkillVO {
    int id = 0;
    std::string user_id;
    std::string skill_id;
    int fragment = 0;
    int level = 0;

    /// The row at its base level.
    const Card* conf() const;
};

using HomeHeroVOPtr = std::shared_ptr<HomeHeroVO>;
using HomeSkillVOPtr = std::shared_ptr<HomeSkillVO>;

}  // namespace Yoln
