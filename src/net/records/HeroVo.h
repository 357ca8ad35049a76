#pragma once

#include <string_view>

#include "net/records/HeroParts.h"

namespace Yoln {

struct Hero;
struct UserVo;

/// A player's hero in a match.
struct HeroVo final : BaseVo {
    std::string Id;        ///< the name by which actions refer to it
    std::string ConfigId;  ///< of its `Hero` row
    float Hp = 0;
    float Mp = 0;
    std::vector<BuffVoPtr> Buffs;
    int Level = 1;  ///< in this match
    int ReviveTimes = 0;
    bool WillRevive = false;
    float Ad = 0;
    float Speed = 0;
    float Eva = 0;
    float Crit = 0;
    float HpOnStart = 0;      ///< at the start of the fight: the maximum
    SkillVoPtr SkillActive;   ///< may be null
    SkillVoPtr SkillPassive;  ///< may be null
    std::vector<MarkVoPtr> MarkVos;
    std::vector<PetVoPtr> Pets;
    int PetLevel = 0;
    int HeroLevel = 1;  ///< the account's star level
    std::vector<EquipmentVoPtr> Equipments;
    std::vector<std::string> EquipmentsPool;  ///< ids of the `Equipment` rows on offer

    // Not on the wire: the match and its replay keep these.
    bool Dizzy = false;
    bool Disarmed = false;
    bool Silence = false;
    bool Dead = false;
    std::weak_ptr<UserVo> userVo;

    /// Null for an unknown id.
    const Hero* Conf() const;
    /// Out of the current fight, and not about to revive.
    bool Done() const { return _done && !WillRevive; }
    void SetDone(bool done) { _done = done; }
    bool CanUpgrade() const;

    /// Null when the hero has none of that id.
    PetVoPtr QueryPet(std::string_view petId) const;
    BuffVoPtr QueryBuff(std::string_view buffId) const;
    MarkVoPtr QueryMark(std::string_view markId) const;

    /// Takes over the server's copy. With `inBattle` the state that the replay is changing is left alone.
    void SyncFrom(const HeroVo& from, bool inBattle);
    /// Applies the hero level table to the skills.
    void ModifySkills();
    /// Readies the hero for a new turn: `ResetStatus`, and no pets or one-turn marks.
    void Reset();
    /// Full hit points, no mana, no control states, every buff at level 0.
    void ResetStatus();

    HeroVo& ParseFromSfsObject(const Sfs::Object& obj) override;

private:
    bool _done = false;
};

using HeroVoPtr = std::shared_ptr<HeroVo>;

}  // namespace Yoln
