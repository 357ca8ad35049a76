#pragma once

#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A type of room that the main line unlocks.
struct MainLineExt final : ConfigRecord {
    std::string _genres;
    int Size = 0;  ///< players

    static ProtoSchema<MainLineExt> Schema();

    std::vector<std::string> Genres() const;
};

struct MainLineExtConst final : IConfigXMLConst<MainLineExt> {
    MainLineExtConst() : IConfigXMLConst("MainLineExtConst", {"main_line_ext.xml"}) {}
};

}  // namespace Yoln
