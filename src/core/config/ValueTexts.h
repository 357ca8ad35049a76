#pragma once

#include <string>

namespace Yoln {

/// The numbers of a card, skill or piece of equipment, packed as `ConfDesParser` reads them.
struct ValueTexts {
    static constexpr int kNoStar = -1;

    std::string Number1;
    std::string Number2;
    std::string Pro;
    std::string Duration;
    std::string Max;
    std::string Cd;
    std::string Threshold;

    /// Fills the description's placeholders. `star`, from 0, picks among the variants of a value.
    std::string FormatDesc(std::string desStr, int star = kNoStar) const;
};

/// The battlefield effect of a card or skill.
struct VfxText {
    std::string Vfx;  ///< "type:name@placement"

    int VfxType() const;          ///< 1 lasts the fight, 2 plays on each action, 0 when there is none
    std::string VfxName() const;  ///< template under "Prefabs/Effects/"
    std::string VfxObj() const;   ///< the placement code
};

}  // namespace Yoln
