#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A reward for completing a number of daily tasks.
struct Challenge final : ConfigRecord {
    int TaskValue = 0;   ///< the activity at which it can be claimed
    std::string reward;  ///< "item:count"

    static ProtoSchema<Challenge> Schema();
};

struct ChallengeConst final : IConfigXMLConst<Challenge> {
    ChallengeConst() : IConfigXMLConst("ChallengeConst", {"challenge.xml"}) {}
};

}  // namespace Yoln
