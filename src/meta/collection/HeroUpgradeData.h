#pragma once

#include <optional>
#include <vector>

#include "core/config/records/Hero.h"
#include "core/config/records/Skill.h"
#include "net/account/DataMgr.h"

namespace Yoln {

/// A hero as the collection shows it, or one of its star levels.
struct HeroUpgradeData {
    static constexpr int kMostStars = 4;

    /// By star level, from 0. A level that the tables give no skill for has none.
    static std::vector<HeroUpgradeData> GetAllLevels(const Hero& hero, const HomeHeroVO& vo);

    int Level() const { return heroVO ? heroVO->level : 0; }
    bool canUpgrade() const;

    const Hero* conf = nullptr;
    /// Absent while the account holds nothing of the hero.
    std::optional<HomeHeroVO> heroVO;
    std::optional<Skill> skill;
};

}  // namespace Yoln
