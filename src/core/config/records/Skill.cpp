/*
 * Maps the rows of the skill table to fields and derives from them what a screen shows. Name and
 * both descriptions are looked up by keys built from the row's id, and the icon is loaded from its
 * atlas by the name in the row. The two queries answer with pointers to const rows held by the
 * configuration, so code that needs to alter a skill works on Copy() instead.
 */
#include "core/config/records/Skill.h"

#include "core/config/ConfigMgr.h"
#include "core/localize/i18n.h"
#include "core/media/SpriteLoader.h"
#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<Skill> Skill::Schema() {
    // The numbers tie members to the stored fields, so they stay put when a member is renamed; 2,
    // 3 and 19 are not mapped.
    return {"Skill",
            {{1, &Skill::id},         {4, &Skill::genre},      {5, &Skill::Icon},     {6, &Skill::Number1},
             {7, &Skill::Number2},    {8, &Skill::Pro},        {9, &Skill::Duration}, {10, &Skill::Max},
             {11, &Skill::Cd},        {12, &Skill::Threshold}, {13, &Skill::Vfx},     {14, &Skill::Obj},
             {15, &Skill::HeroID},    {16, &Skill::Type},      {17, &Skill::MarkId},  {18, &Skill::Star},
             {20, &Skill::Triggered}, {21, &Skill::Times},     {22, &Skill::Effect},  {23, &Skill::HeroSkilUp}}};
}

std::string Skill::Name() const {
    return i18n::_("skill_name_" + id, "");
}

std::string Skill::SimpleDes() const {
    return i18n::_("skill_SimpleDes_" + id, "");
}

std::string Skill::Des() const {
    return FormatDesc(i18n::_("skill_des_" + id, ""));
}

std::vector<std::string> Skill::Genre() const {
    return Split(genre, ',');
}

void Skill::IconSprite(std::function<void(SpritePtr)> finished) const {
    SpriteLoader::Instance().Load("Skill", Icon, std::move(finished));
}

Skill Skill::Copy() const {
    Skill copy = *this;
    // The shared row keeps its texts: just these four members of the copy are emptied.
    copy.Triggered = copy.Times = copy.Effect = copy.HeroSkilUp = "";
    return copy;
}

const Skill* SkillConst::QuerySkill(std::string_view heroId, std::string_view type) {
    return ConfigMgr::Instance().Find<Skill>(
        [&](const Skill& row) { return row.HeroID == heroId && row.Type == type; });
}

const Skill* SkillConst::QuerySkill(std::string_view heroId, int star) {
    return ConfigMgr::Instance().Find<Skill>(
        [&](const Skill& row) { return row.HeroID == heroId && row.Star == star; });
}

}  // namespace Yoln
