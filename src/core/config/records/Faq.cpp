/*
 * Describes a FAQ row; questions and answers alike take their text from "faq_A" plus the id.
 */
#include "core/config/records/Faq.h"

#include "core/localize/i18n.h"

namespace Yoln {

ProtoSchema<Faq> Faq::Schema() {
    return {"Faq", {{1, &Faq::id}, {2, &Faq::Question}}};
}

std::string Faq::Content() const {
    return i18n::_("faq_A" + id);
}

}  // namespace Yoln
