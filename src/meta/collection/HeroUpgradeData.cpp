/*
 * Lists a hero's star levels with the skill of each, and tells whether the next star can be
 * afforded.
 */
#include "meta/collection/HeroUpgradeData.h"

#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"

namespace Yoln {

std::vector<HeroUpgradeData> HeroUpgradeData::GetAllLevels(const Hero& hero, const HomeHeroVO& vo) {
    std::vector<const Skill*> skills = ConfigMgr::Instance().GetAll<Skill>();
    std::erase_if(skills, [&](const Skill* skill) { return skill->HeroID != hero.id; });

    // One more than the hero's skills, so that a star serves as the index: four skills give 0 to
    // 4.
    std::vector<HeroUpgradeData> levels(skills.size() + 1, {&hero, vo, {}});
    if (const Skill* active = SkillConst::QuerySkill(hero.id, Skill::TYPE_ACTIVE)) {
        // Stands for level 1 unless the loop below finds a skill of star 1, which replaces it.
        levels[1].skill.emplace(*active).Star = 1;
    }
    for (const Skill* skill : skills) {
        if (skill->Star < 1 || skill->Star >= std::ssize(levels)) continue;
        levels[skill->Star].heroVO->level = skill->Star;
        levels[skill->Star].skill = *skill;
    }
    return levels;
}

bool HeroUpgradeData::canUpgrade() const {
    // A level of at least 1 also proves that `heroVO` is present before it is read. The cost is
    // looked up for the star to be reached: at level 2, that of 3.
    return Level() >= 1 && Level() < kMostStars &&
           heroVO->fragment >= LevelUpUtils::GetUpgradeHeroStarCostFragment(Level() + 1);
}

}  // namespace Yoln
