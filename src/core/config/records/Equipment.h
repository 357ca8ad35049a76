#pragma once

#include <string>

#include "core/config/IConfigXMLConst.h"
#include "core/config/ValueTexts.h"

namespace Yoln {

struct Genre;

/// An item that a hero wears, picked in the equipment phase.
struct Equipment final : ConfigRecord, ValueTexts {
    std::string Icon;  ///< sprite of the atlas "Equipment"
    int Star = 0;
    std::string Genre;  ///< a genre id; may be empty

    static ProtoSchema<Equipment> Schema();

    std::string Name() const;
    std::string Des() const;
    std::string SpecialDes() const;
    const Yoln::Genre* GenreConf() const;  ///< null when it belongs to no genre
};

struct EquipmentConst final : IConfigXMLConst<Equipment> {
    EquipmentConst() : IConfigXMLConst("EquipmentConst", {"equipments.xml"}) {}
};

}  // namespace Yoln
