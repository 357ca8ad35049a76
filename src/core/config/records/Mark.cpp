/*
 * Describes a mark row; the shown name and description are looked up by id, so changing `des` does
 * not change what Des returns.
 */
#include "core/config/records/Mark.h"

#include "core/localize/i18n.h"

namespace Yoln {

ProtoSchema<Mark> Mark::Schema() {
    return {"Mark",
            {{1, &Mark::id},
             {2, &Mark::des},
             {3, &Mark::Effect},
             {4, &Mark::Max},
             {5, &Mark::TimeLines},
             {6, &Mark::Icon}}};
}

std::string Mark::Name() const {
    return i18n::_("mark_name_" + id, "");
}

std::string Mark::Des() const {
    return i18n::_("mark_des_" + id, "");
}

}  // namespace Yoln
