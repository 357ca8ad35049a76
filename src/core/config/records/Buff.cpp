#include "core/config/records/Buff.h"

#include "core/localize/i18n.h"

namespace Yoln {

// Pairs Buff's fields with schema numbers; name and description are looked up by id, not taken
// from `des`.
ProtoSchema<Buff> Buff::Schema() {
    return {"Buff", {{1, &Buff::id}, {2, &Buff::des}}};
}

std::string Buff::Name() const {
    return i18n::_("buff_name_" + id, "");
}

std::string Buff::Des() const {
    return i18n::_("buff_des_" + id, "");
}

}  // namespace Yoln
