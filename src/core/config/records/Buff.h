#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A status that stacks on a hero during one fight.
struct Buff final : ConfigRecord {
    static constexpr const char* SHI = "4";  ///< the shield

    std::string des;

    static ProtoSchema<Buff> Schema();

    std::string Name() const;
    std::string Des() const;
};

struct BuffConst final : IConfigXMLConst<Buff> {
    BuffConst() : IConfigXMLConst("BuffConst", {"buff.xml"}) {}
};

}  // namespace Yoln
