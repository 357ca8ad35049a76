/*
 * Keeps the match's copy of a hero in step with the server. An object is read through one table,
 * and `SyncFrom` merges the result into the hero already held. Within that merge a changed star
 * level leads on to `ModifySkills`, which picks rows of the hero level table and lets `Apply`
 * write them into the skills. The resets ready the held hero for a turn without any server data.
 */
#include "net/records/HeroVo.h"

#include <set>

#include "core/config/ConfigMgr.h"
#include "core/config/records/Hero.h"
#include "core/config/records/HeroLevel.h"
#include "core/config/records/Mark.h"
#include "core/config/records/Skill.h"
#include "core/util/Strings.h"
#include "net/FindBy.h"
#include "net/records/UserVo.h"
#include "net/records/Wire.h"

namespace Yoln {

namespace {

using Wire::Always;
using Wire::Optional;

// A hero without "0" or "1" is refused; a key without a row here, such as "4", is skipped.
const Wire::Table<HeroVo> kHeroVo{
    Always<&HeroVo::Id>("0"),
    Always<&HeroVo::ConfigId>("1"),
    Optional<&HeroVo::Hp>("2"),
    Optional<&HeroVo::Mp>("3"),
    Optional<&HeroVo::Buffs>("5"),
    Optional<&HeroVo::Level>("11"),
    Optional<&HeroVo::ReviveTimes>("12"),
    Optional<&HeroVo::WillRevive>("13"),
    Optional<&HeroVo::Ad>("14"),
    Optional<&HeroVo::Speed>("15"),
    Optional<&HeroVo::Eva>("16"),
    Optional<&HeroVo::Crit>("17"),
    Optional<&HeroVo::HpOnStart>("18"),
    Optional<&HeroVo::SkillActive>("19"),
    Optional<&HeroVo::SkillPassive>("20"),
    Optional<&HeroVo::MarkVos>("21"),
    Optional<&HeroVo::Pets>("23"),
    Optional<&HeroVo::PetLevel>("24"),
    Optional<&HeroVo::HeroLevel>("25"),
    Optional<&HeroVo::Equipments>("26"),
    Optional<&HeroVo::EquipmentsPool>("27"),
};

constexpr int kFirstModifyingLevel = 3;
constexpr int kLevelTypeSkill = 2;
/// Far above any table's levels; it keeps a wild level from the server from stalling a frame.
constexpr int kHighestLevel = 100;

// Writes into the skill's own copy of its row, so the shared configuration stays as it is.
// "Number2" takes only the part before the first '|': "30|5" gives "30".
void Apply(const HeroLevel& row, SkillVo& skill) {
    if (Skill* conf = skill.Conf()) {
        if (row.levelEffect == "Number2") conf->Number2 = Piece(row.levelValue, '|', 0).value_or("");
        if (row.levelEffect == "Number1") conf->Number1 = row.levelValue;
        if (row.levelEffect == "Pro") conf->Pro = row.levelValue;
    }
    if (auto des = row.LevelDes(); des && !des->empty()) skill.OverrideDes = std::move(*des);
}

}  // namespace

const Hero* HeroVo::Conf() const {
    return ConfigMgr::Instance().Get<Hero>(ConfigId);
}

// The link to the owner is weak because the owner holds the hero; a strong one would keep both
// alive. Without a living owner the answer is false.
bool HeroVo::CanUpgrade() const {
    const auto owner = userVo.lock();
    return owner && !owner->Dead() && Level > 1;
}

PetVoPtr HeroVo::QueryPet(std::string_view petId) const {
    return FindBy(Pets, &PetVo::Id, petId);
}

BuffVoPtr HeroVo::QueryBuff(std::string_view buffId) const {
    return FindBy(Buffs, &BuffVo::Id, buffId);
}

MarkVoPtr HeroVo::QueryMark(std::string_view markId) const {
    return FindBy(MarkVos, &MarkVo::Id, markId);
}

void HeroVo::SyncFrom(const HeroVo& from, bool inBattle) {
    // `HeroLevel` must be stored first, since `ModifySkills` reads it. This step runs in battle
    // too.
    if (HeroLevel != from.HeroLevel) {
        HeroLevel = from.HeroLevel;
        ModifySkills();
    }
    if (inBattle) return;
    HpOnStart = from.HpOnStart;
    Hp = from.Hp;
    Mp = from.Mp;
    // The lists hold shared pointers, so afterwards both heroes refer to the same buffs, marks,
    // pets and equipment. A later `ResetStatus` here also zeroes the buffs seen through `from`.
    Buffs = from.Buffs;
    Level = from.Level;
    ReviveTimes = from.ReviveTimes;
    WillRevive = from.WillRevive;
    Ad = from.Ad;
    Speed = from.Speed;
    Eva = from.Eva;
    Crit = from.Crit;
    MarkVos = from.MarkVos;
    Pets = from.Pets;
    PetLevel = from.PetLevel;
    Equipments = from.Equipments;
    EquipmentsPool = from.EquipmentsPool;
}

void HeroVo::ModifySkills() {
    // From the top down, so that for each skill and effect the highest level wins.
    std::set<std::string> applied;
    // At level 5 the rows 5, 4 and 3 are visited. If 5 and 3 both set "Number1" of the passive
    // skill, 5 claims the pair in `applied` and 3 is skipped. Below level 3 nothing runs.
    for (int level = std::min(HeroLevel, kHighestLevel); level >= kFirstModifyingLevel; --level) {
        const auto* row = HeroLevelConst::GetHeroLevel(ConfigId, level);
        if (!row || row->levelType != kLevelTypeSkill || row->modifyType != "1") continue;
        if (!applied.insert(row->heroType + "_" + row->levelEffect).second) continue;
        if (row->heroType == Skill::TYPE_PASSIVE && SkillPassive) Apply(*row, *SkillPassive);
        if (row->heroType == Skill::TYPE_ACTIVE && SkillActive) Apply(*row, *SkillActive);
    }
}

void HeroVo::Reset() {
    ResetStatus();
    for (const MarkVoPtr& mark : MarkVos) {
        // A mark whose row is unknown is left as it is.
        if (const Mark* row = mark->Conf(); row && row->TimeLines == Mark::TL_TURN) mark->Reset();
    }
    Pets.clear();
}

// With an unknown `ConfigId` the hit points keep their value. Buffs stay in the list at level 0,
// so `QueryBuff` still finds them.
void HeroVo::ResetStatus() {
    if (const Hero* row = Conf()) Hp = row->Hp;
    Mp = 0;
    Dizzy = Disarmed = Silence = false;
    for (const BuffVoPtr& buff : Buffs) buff->Level = 0;
    _done = Dead = false;
}

HeroVo& HeroVo::ParseFromSfsObject(const Sfs::Object& obj) {
    return kHeroVo.Read(*this, obj);
}

}  // namespace Yoln
