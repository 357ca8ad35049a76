/*
 * Describes an equipment row and builds its texts from translations keyed by id. Line breaks are
 * written as an escape in those texts and become real ones last. The genre is stored as an id and
 * resolved through the ConfigMgr singleton on each call.
 */
#include "core/config/records/Equipment.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Genre.h"
#include "core/localize/i18n.h"
#include "core/util/Strings.h"

namespace Yoln {
namespace {

// Replaces the two characters backslash and n with one newline character.
std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace

ProtoSchema<Equipment> Equipment::Schema() {
    return {"Equipment",
            {{1, &Equipment::id},
             {2, &Equipment::Icon},
             {3, &Equipment::Star},
             {4, &Equipment::Genre},
             {5, &Equipment::Number1},
             {6, &Equipment::Number2},
             {7, &Equipment::Pro},
             {8, &Equipment::Duration},
             {9, &Equipment::Max},
             {10, &Equipment::Cd},
             {11, &Equipment::Threshold}}};
}

std::string Equipment::Name() const {
    return i18n::_("equipment_name_" + id, "");
}

std::string Equipment::Des() const {
    return WithLineBreaks(FormatDesc(i18n::_("equipment_des_" + id, "")));
}

std::string Equipment::SpecialDes() const {
    return WithLineBreaks(i18n::_("equipment_SpecialDes_" + id, ""));
}

// Inside the class, `Genre` is the string member and hides the type of that name, hence the
// qualified `Yoln::Genre`.
const Genre* Equipment::GenreConf() const {
    return ConfigMgr::Instance().Get<Yoln::Genre>(Genre);
}

}  // namespace Yoln
