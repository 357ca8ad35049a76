/*
 * Describes a district row to the loader and looks up its name by id.
 */
#include "core/config/records/District.h"

#include "core/localize/i18n.h"

namespace Yoln {

// `Districts` holds further District rows, so this schema refers to its own type; `fullname` has
// no entry.
ProtoSchema<District> District::Schema() {
    return {"District", {{1, &District::id}, {2, &District::Level}, {3, &District::Districts}}};
}

std::string District::Name() const {
    return i18n::_("district_name_" + id, "");
}

}  // namespace Yoln
