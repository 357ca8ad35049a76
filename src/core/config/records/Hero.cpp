/*
 * Describes a hero row and unpacks its compact text fields into lists, numbers and a randomly
 * drawn voice line. The model getters share one rule for choosing between normal and god parts,
 * applied to each part separately, so a god hero can mix both.
 */
#include "core/config/records/Hero.h"

#include "core/localize/i18n.h"
#include "core/util/Strings.h"
#include "engine/scene/Random.h"

namespace Yoln {
namespace {

// Returns a reference to one of its arguments, so pass only strings that outlive the result, such
// as members of the row.
const std::string& Form(bool god, const std::string& godly, const std::string& normal) {
    return god && !godly.empty() ? godly : normal;
}

}  // namespace

// The numbers have gaps: 11, 12, 16 and 24 are not used here.
ProtoSchema<Hero> Hero::Schema() {
    return {"Hero",
            {{1, &Hero::id},
             {2, &Hero::Ad},
             {3, &Hero::As},
             {4, &Hero::Crit},
             {5, &Hero::CritDmg},
             {6, &Hero::Eva},
             {7, &Hero::Hp},
             {8, &Hero::MpRate},
             {9, &Hero::Body},
             {10, &Hero::Head},
             {13, &Hero::AttackDuration},
             {14, &Hero::HitTime},
             {15, &Hero::Icon},
             {17, &Hero::goodGenre},
             {18, &Hero::Extension},
             {19, &Hero::ViewPos},
             {20, &Hero::Transformation},
             {21, &Hero::TransformEffect},
             {22, &Hero::VictorySpeech},
             {23, &Hero::FacePadding},
             {25, &Hero::ActiveSpeech},
             {26, &Hero::AfterDie},
             {27, &Hero::WeaponOnBone},
             {28, &Hero::WeaponAlone},
             {29, &Hero::GodBody},
             {30, &Hero::GodHead},
             {31, &Hero::GodWeaponOnBone},
             {32, &Hero::GodWeaponAlone},
             {33, &Hero::GodExtension}}};
}

std::string Hero::Name() const {
    return i18n::_("hero_name_" + id, "");
}

std::vector<std::string> Hero::GoodGenre() const {
    return Split(goodGenre, ',');
}

float Hero::PaddingLeft() const {
    return ParseFloat(Piece(FacePadding, '@', 0).value_or("")).value_or(0);
}

// Falls back to 1, the neutral scale, where the padding falls back to 0: "12" alone gives padding
// 12 and scale 1.
float Hero::FaceScale() const {
    return ParseFloat(Piece(FacePadding, '@', 1).value_or("")).value_or(1);
}

std::optional<std::string> Hero::ActiveSpeechFile() const {
    const auto clips = Split(Piece(ActiveSpeech, '@', 0).value_or(""), ',');
    const auto percent = ParseFloat(ReplaceAll(Piece(ActiveSpeech, '@', 1).value_or(""), "%", ""));
    // The upper bound of Range is exclusive, so with "30%" the draws 0 to 29 pass and 30 to 99
    // answer nothing. The empty check also protects the index drawn below.
    if (clips.empty() || !percent || *percent <= Engine::Random::Range(0, 100)) return std::nullopt;
    return clips[Engine::Random::Range(0, static_cast<int>(clips.size()))];
}

const std::string& Hero::BodyConf(bool god) const {
    return Form(god, GodBody, Body);
}

const std::string& Hero::HeadConf(bool god) const {
    return Form(god, GodHead, Head);
}

const std::string& Hero::WeaponExtension(bool god) const {
    return Form(god, GodExtension, Extension);
}

// The god list replaces the normal one as a whole; the two are not merged.
std::vector<std::string> Hero::WeaponSameLevelAsBody(bool god) const {
    return Split(Form(god, GodWeaponAlone, WeaponAlone), ',');
}

std::vector<std::string> Hero::WeaponOnHand(bool god) const {
    return Split(Form(god, GodWeaponOnBone, WeaponOnBone), ',');
}

}  // namespace Yoln
