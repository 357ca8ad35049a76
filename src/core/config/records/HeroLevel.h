#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// What reaching a level changes in one of a hero's skills.
struct HeroLevel final : ConfigRecord {
    int heroLevel = 0;
    std::string star;
    std::string heroId;
    int levelType = 0;  ///< 2: the row changes a skill
    std::string propKey;
    std::string propValue;
    std::string heroType;     ///< which skill: "1" passive, "2" active
    std::string modifyType;   ///< "1": the change is applied
    std::string levelEffect;  ///< the skill's field: "Number1", "Number2" or "Pro"
    std::string levelValue;
    std::string Mark;
    std::string Triggered;
    std::string Number1;
    std::string TriggerTimes;
    std::string Effect;
    std::string Obj;
    std::string Number2;
    std::string threshold;
    std::string Duration;
    std::string Pro;
    std::string Max;
    std::string Cd;

    static ProtoSchema<HeroLevel> Schema();

    std::optional<std::string> LevelDes() const;
};

struct HeroLevelConst final : IConfigXMLConst<HeroLevel> {
    HeroLevelConst() : IConfigXMLConst("HeroLevelConst", {"heroLevels.xml"}) {}

    static const HeroLevel* GetHeroLevel(std::string_view heroId, int level);
};

}  // namespace Yoln
