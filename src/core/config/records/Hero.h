#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A hero's base stats, model parts and voice lines. Model parts name templates under "Prefabs/Character/".
struct Hero final : ConfigRecord {
    static constexpr const char* ZHAO_YUN = "h1";
    static constexpr const char* ZHEN_JI = "h6";
    static constexpr const char* GUAN_YU = "h7";
    static constexpr const char* DIAO_CHAN = "h8";

    float Ad = 0;    ///< attack
    float As = 0;    ///< attacks per second
    float Crit = 0;  ///< critical chance
    float CritDmg = 0;
    float Eva = 0;  ///< evasion
    float Hp = 0;
    float MpRate = 0;  ///< mana per second
    std::string Body;
    std::string Head;
    float AttackDuration = 0;  ///< factor of the attack animation's speed
    float HitTime = 0;
    std::string Icon;  ///< sprite of the atlas "HeroIcon"
    std::string goodGenre;
    std::string Extension;
    std::string ViewPos;  ///< "x,y:scale" of the hero's picture
    std::string Transformation;
    std::string TransformEffect;  ///< template under "Prefabs/Effects/"
    std::string VictorySpeech;    ///< clip under "Audios/Speech/"
    std::string FacePadding;      ///< "left@scale"
    std::string ActiveSpeech;     ///< "clip,clip@30%"
    int AfterDie = 1;             ///< 1: the body sinks slowly; 2: at once
    std::string WeaponOnBone;
    std::string WeaponAlone;
    std::string GodBody;
    std::string GodHead;
    std::string GodWeaponOnBone;
    std::string GodWeaponAlone;
    std::string GodExtension;

    static ProtoSchema<Hero> Schema();

    std::string Name() const;
    std::vector<std::string> GoodGenre() const;
    float PaddingLeft() const;
    float FaceScale() const;

    /// Draws a voice line for a skill; most calls answer nothing, by the row's chance.
    std::optional<std::string> ActiveSpeechFile() const;

    /// The model's parts, empty when it has none. With `god`, a part's god form where the row gives one.
    const std::string& BodyConf(bool god) const;
    const std::string& HeadConf(bool god) const;
    const std::string& WeaponExtension(bool god) const;
    std::vector<std::string> WeaponSameLevelAsBody(bool god) const;
    std::vector<std::string> WeaponOnHand(bool god) const;  ///< each "template@bone"
};

struct HeroConst final : IConfigXMLConst<Hero> {
    HeroConst() : IConfigXMLConst("HeroConst", {"hero.xml"}) {}
};

}  // namespace Yoln
