#pragma once

#include <utility>

#include "net/records/BaseVo.h"

// The small records that a `HeroVo` is made of. Their configuration rows are null for an unknown id.
namespace Yoln {

struct Equipment;
struct Mark;
struct Skill;

struct BuffVo final : BaseVo {
    std::string Id;
    int Level = 0;  ///< stacks

    BuffVo() = default;
    BuffVo(std::string id, int level) : Id(std::move(id)), Level(level) {}

    std::shared_ptr<BuffVo> Copy() const { return std::make_shared<BuffVo>(*this); }

    BuffVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

struct EquipmentVo final : BaseVo {
    std::string Id;      ///< of this copy
    std::string ConfId;  ///< empty for no equipment

    const Equipment* conf() const;

    EquipmentVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

struct MarkVo final : BaseVo {
    std::string Id;
    int Level = 0;
    float Values = 0;

    const Mark* Conf() const;
    void Reset();

    MarkVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

struct PetVo final : BaseVo {
    std::string Id;
    float Hp = 0;
    float HpOnStart = 0;  ///< the `Hp` that it arrived with

    bool Dead() const;

    PetVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

struct SkillVo final : BaseVo {
    std::string Id;
    int Flag = 0;
    std::string OverrideDes;  ///< set by the hero's level

    /// This record's own copy of the row, which the hero's level may change.
    Skill* Conf() const;
    std::string Name() const;
    std::string Des() const;

    SkillVo& ParseFromSfsObject(const Sfs::Object& obj) override;

private:
    mutable std::shared_ptr<Skill> _conf;
};

using BuffVoPtr = std::shared_ptr<BuffVo>;
using EquipmentVoPtr = std::shared_ptr<EquipmentVo>;
using MarkVoPtr = std::shared_ptr<MarkVo>;
using PetVoPtr = std::shared_ptr<PetVo>;
using SkillVoPtr = std::shared_ptr<SkillVo>;

}  // namespace Yoln
