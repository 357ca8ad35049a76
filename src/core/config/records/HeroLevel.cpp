/*
 * Describes what a hero gains at a level and finds the row for a given hero and level. The search
 * goes through the ConfigMgr singleton, so it needs no HeroLevelConst object.
 */
#include "core/config/records/HeroLevel.h"

#include "core/config/ConfigMgr.h"
#include "core/localize/i18n.h"

namespace Yoln {

// Number 12 is not used. Several values that look numeric, such as `Number1` and `Cd`, are loaded
// as text.
ProtoSchema<HeroLevel> HeroLevel::Schema() {
    return {"HeroLevel", {{1, &HeroLevel::id},           {2, &HeroLevel::heroLevel},   {3, &HeroLevel::star},
                          {4, &HeroLevel::heroId},       {5, &HeroLevel::levelType},   {6, &HeroLevel::propKey},
                          {7, &HeroLevel::propValue},    {8, &HeroLevel::heroType},    {9, &HeroLevel::modifyType},
                          {10, &HeroLevel::levelEffect}, {11, &HeroLevel::levelValue}, {13, &HeroLevel::Mark},
                          {14, &HeroLevel::Triggered},   {15, &HeroLevel::Number1},    {16, &HeroLevel::TriggerTimes},
                          {17, &HeroLevel::Effect},      {18, &HeroLevel::Obj},        {19, &HeroLevel::Number2},
                          {20, &HeroLevel::threshold},   {21, &HeroLevel::Duration},   {22, &HeroLevel::Pro},
                          {23, &HeroLevel::Max},         {24, &HeroLevel::Cd}}};
}

// Here the id comes first in the key: row "5" looks up "5_levelDes".
std::optional<std::string> HeroLevel::LevelDes() const {
    return i18n::_NB(id + "_levelDes");
}

// Rows are matched on `heroId` and `heroLevel` together, not on the row's own id.
const HeroLevel* HeroLevelConst::GetHeroLevel(std::string_view heroId, int level) {
    return ConfigMgr::Instance().Find<HeroLevel>(
        [&](const HeroLevel& row) { return row.heroId == heroId && row.heroLevel == level; });
}

}  // namespace Yoln
