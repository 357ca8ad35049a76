#pragma once

#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A region of the ranking, with its sub-regions.
struct District final : ConfigRecord {
    int Level = 0;
    std::vector<District> Districts;
    std::string fullname;  ///< not in the file: the ranking screen names its own copies

    static ProtoSchema<District> Schema();

    std::string Name() const;
    bool IsUnkown() const { return id == "0"; }
};

struct DistrictConst final : IConfigXMLConst<District> {
    DistrictConst() : IConfigXMLConst("DistrictConst", {"districts.xml"}) {}
};

}  // namespace Yoln
