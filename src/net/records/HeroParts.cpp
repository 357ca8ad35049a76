/*
 * Reads the parts of a hero from the game server's objects and finds their config rows. Each
 * `ParseFromSfsObject` keeps its table as a local static, built at the first read and shared by
 * later ones. Values outside the tables are derived here, such as a pet's starting health and a
 * skill's own copy of its row.
 */
#include "net/records/HeroParts.h"

#include "core/R.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Mark.h"
#include "core/config/records/Skill.h"
#include "net/records/Wire.h"

namespace Yoln {

using Wire::Always;

BuffVo& BuffVo::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<BuffVo> kTable{Always<&BuffVo::Id>("0"), Always<&BuffVo::Level>("1")};
    return kTable.Read(*this, obj);
}

const Equipment* EquipmentVo::conf() const {
    // The row goes by `ConfId`, not by `Id`, unlike marks and skills.
    return ConfigMgr::Instance().Get<Equipment>(ConfId);
}

EquipmentVo& EquipmentVo::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<EquipmentVo> kTable{Always<&EquipmentVo::Id>("0"), Always<&EquipmentVo::ConfId>("1")};
    return kTable.Read(*this, obj);
}

const Mark* MarkVo::Conf() const {
    return ConfigMgr::Instance().Get<Mark>(Id);
}

// `Id` is kept, so `Conf` still finds the same row afterwards.
void MarkVo::Reset() {
    Level = 0;
    Values = 0;
}

MarkVo& MarkVo::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MarkVo> kTable{
        Always<&MarkVo::Id>("0"),
        Always<&MarkVo::Level>("1"),
        Always<&MarkVo::Values>("2"),
    };
    return kTable.Read(*this, obj);
}

bool PetVo::Dead() const {
    // Compares with a small threshold rather than zero, so a tiny remainder of health counts as
    // dead.
    return Hp < R::EPSILON;
}

PetVo& PetVo::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<PetVo> kTable{Always<&PetVo::Id>("0"), Always<&PetVo::Hp>("1")};
    kTable.Read(*this, obj);
    // The starting health is not read separately: it is the health at this read, and reading into
    // the record again resets it.
    HpOnStart = Hp;
    return *this;
}

Skill* SkillVo::Conf() const {
    // The skill gets its own copy of the row, made at the first successful call, and later calls
    // return that same object even if `Id` changes. An unknown id gives null and is looked up
    // again next time.
    if (!_conf) {
        if (const Skill* row = ConfigMgr::Instance().Get<Skill>(Id)) _conf = std::make_shared<Skill>(row->Copy());
    }
    return _conf.get();
}

std::string SkillVo::Name() const {
    return Conf() ? Conf()->Name() : "";
}

std::string SkillVo::Des() const {
    // A set `OverrideDes` wins over the row's text; with neither an override nor a row the result
    // is empty.
    return OverrideDes.empty() && Conf() ? Conf()->Des() : OverrideDes;
}

SkillVo& SkillVo::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<SkillVo> kTable{Always<&SkillVo::Id>("0"), Always<&SkillVo::Flag>("1")};
    return kTable.Read(*this, obj);
}

}  // namespace Yoln
