#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A question, or the answer to the row before it.
struct Faq final : ConfigRecord {
    std::string Question;  ///< "A" marks an answer

    static ProtoSchema<Faq> Schema();

    std::string Content() const;
};

struct FaqConst final : IConfigXMLConst<Faq> {
    FaqConst() : IConfigXMLConst("FaqConst", {"faq.xml"}) {}
};

}  // namespace Yoln
