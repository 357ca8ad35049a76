#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A faction of cards, which gives a bonus as a player collects them.
struct Genre final : ConfigRecord {
    static constexpr const char* G_DU = "g9";
    static constexpr const char* G_DIAN = "g10";
    static constexpr const char* G_PET = "g12";

    std::string des;
    std::string Icon;    ///< sprite of the atlas "UI"
    std::string Number;  ///< "2,4,6@1,2,3": the description's two numbers at each level
    std::string tip;

    static ProtoSchema<Genre> Schema();

    std::string Name() const;
    std::string Tip() const;

    /// The description with every level's values, those of `level` (from 1) highlighted.
    std::string Des(int level) const;
};

struct GenreConst final : IConfigXMLConst<Genre> {
    GenreConst() : IConfigXMLConst("GenreConst", {"genre.xml"}) {}
};

}  // namespace Yoln
