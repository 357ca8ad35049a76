/*
 * Each record stores only the id of its configuration row, and `conf` looks the row up at every
 * call.
 */
#include "net/account/Collection.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"

namespace Yoln {

const Hero* HomeHeroVO::conf() const {
    return ConfigMgr::Instance().Get<Hero>(hero_id);
}

const Card* HomeSkillVO::conf() const {
    return ConfigMgr::Instance().Get<Card>(skill_id);
}

}  // namespace Yoln
