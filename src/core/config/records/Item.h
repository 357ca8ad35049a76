#pragma once

#include <optional>
#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A currency, ticket or chest that an account can hold.
struct Item final : ConfigRecord {
    static constexpr const char* ChestTicket = "I1";
    static constexpr const char* RandomHero = "I2";
    static constexpr const char* Gold = "I3";
    static constexpr const char* CommonChest = "I4";
    static constexpr const char* RareChest = "I5";
    static constexpr const char* EpicChest = "I6";
    static constexpr const char* legendaryChest = "I7";
    static constexpr const char* GreenDiamond = "I8";
    static constexpr const char* woodenCattle = "I9";
    static constexpr const char* cashPon = "I10";

    std::string EN;  ///< the name in languages other than Chinese
    std::string icon;

    static ProtoSchema<Item> Schema();

    std::string Name() const;
    std::string Details() const;
    const std::string& Icon() const { return icon; }

    /// The archive that holds the icon; nothing when it is a sprite of the atlas "UI".
    std::optional<std::string> IconBundle() const;

    bool IsChestTicket() const { return id == ChestTicket; }
    bool IsRandomHero() const { return id == RandomHero; }
    bool IsGold() const { return id == Gold; }
    bool IsCommonChest() const { return id == CommonChest; }
    bool IsRareChest() const { return id == RareChest; }
    bool IsEpicChest() const { return id == EpicChest; }
    bool IslegendaryChest() const { return id == legendaryChest; }
    bool IsGreenDiamond() const { return id == GreenDiamond; }
    bool IswoodenCattle() const { return id == woodenCattle; }
    bool IscashPon() const { return id == cashPon; }
};

struct ItemConst final : IConfigXMLConst<Item> {
    ItemConst() : IConfigXMLConst("ItemConst", {"item.xml"}) {}
};

}  // namespace Yoln
