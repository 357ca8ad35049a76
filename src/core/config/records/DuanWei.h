#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A rank tier. The table ascends.
struct DuanWei final : ConfigRecord {
    std::string name;
    int mark = 0;  ///< the crown count at which the next tier begins
    std::string icon;
    std::string level;  ///< the step within the tier's badge; empty for the top tier

    static ProtoSchema<DuanWei> Schema();

    std::string Name() const;
    bool IsTopLevel() const { return level.empty(); }

    /// `mark` as text. Text that is no number sets it to 0.
    std::string _mark() const { return std::to_string(mark); }
    void SetMark(const std::string& text);
};

struct DuanWeiConst final : IConfigXMLConst<DuanWei> {
    DuanWeiConst() : IConfigXMLConst("DuanWeiConst", {"duanwei.xml"}) {}
};

}  // namespace Yoln
