/*
 * Declares a guide page that stores no text of its own, only accessors that look it up by the
 * inherited id, and the table that loads such pages.
 */
#pragma once

#include <optional>
#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// One page of the strategy guide.
struct GongLue final : ConfigRecord {
    static ProtoSchema<GongLue> Schema();

    std::optional<std::string> Part() const;
    std::optional<std::string> Title() const;
    std::optional<std::string> Content() const;
    std::optional<std::string> List() const;
};

struct GongLueConst final : IConfigXMLConst<GongLue> {
    GongLueConst() : IConfigXMLConst("GongLueConst", {"gonglue.xml"}) {}
};

}  // namespace Yoln
