#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A counter shown on a hero, for one turn or the whole match.
struct Mark final : ConfigRecord {
    static constexpr int EFFECT_BUFF = 1;
    static constexpr int EFFECT_DE_BUFF = 2;
    static constexpr int TL_BATTLE = 1;
    static constexpr int TL_TURN = 2;
    static constexpr const char* JIN_HUA = "5";  ///< evolves the hero's pets

    std::string des;
    int Effect = 0;  ///< `EFFECT_BUFF` or `EFFECT_DE_BUFF`
    int Max = 0;
    int TimeLines = 0;  ///< `TL_BATTLE` or `TL_TURN`
    std::string Icon;   ///< sprite of the atlas "Skill"

    static ProtoSchema<Mark> Schema();

    std::string Name() const;
    std::string Des() const;
};

struct MarkConst final : IConfigXMLConst<Mark> {
    MarkConst() : IConfigXMLConst("MarkConst", {"mark.xml"}) {}
};

}  // namespace Yoln
