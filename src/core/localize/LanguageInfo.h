#pragma once

#include <string>
#include <vector>

#include "core/config/ProtoSchema.h"

namespace Yoln {

/// A language table as it is stored: two parallel lists.
struct LanguageInfo {
    static ProtoSchema<LanguageInfo> Schema() {
        return {"LanguageInfo", {{1, &LanguageInfo::keys}, {2, &LanguageInfo::values}}};
    }

    std::vector<std::string> keys;
    std::vector<std::string> values;
};

}  // namespace Yoln
