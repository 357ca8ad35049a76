/*
 * Describes a rank tier, looks up its displayed name by id instead of using `name`, and turns text
 * into a mark.
 */
#include "core/config/records/DuanWei.h"

#include "core/localize/i18n.h"
#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<DuanWei> DuanWei::Schema() {
    return {"DuanWei",
            {{1, &DuanWei::id}, {2, &DuanWei::name}, {3, &DuanWei::mark}, {4, &DuanWei::icon}, {5, &DuanWei::level}}};
}

std::string DuanWei::Name() const {
    return i18n::_("duanwei_name_" + id);
}

void DuanWei::SetMark(const std::string& text) {
    mark = ParseInt(text).value_or(0);
}

}  // namespace Yoln
