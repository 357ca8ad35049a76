/*
 * Looks up the four texts of a guide page by id, each under its own key prefix.
 */
#include "core/config/records/GongLue.h"

#include "core/localize/i18n.h"

namespace Yoln {

ProtoSchema<GongLue> GongLue::Schema() {
    return {"GongLue", {{1, &GongLue::id}}};
}

// This and the three lookups below return an optional, so test the result before use.
std::optional<std::string> GongLue::Part() const {
    return i18n::_NB("gl_part_" + id);
}

std::optional<std::string> GongLue::Title() const {
    return i18n::_NB("gl_title_" + id);
}

std::optional<std::string> GongLue::Content() const {
    return i18n::_NB("gl_content_" + id);
}

std::optional<std::string> GongLue::List() const {
    return i18n::_NB("gl_list_" + id);
}

}  // namespace Yoln
