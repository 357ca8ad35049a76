#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/IConfigXMLConst.h"
#include "core/config/ValueTexts.h"

namespace Yoln {

/// A skill card, bought during a match. Buying it again adds a star; its level belongs to the account.
struct Card final : ConfigRecord, ValueTexts, VfxText {
    static constexpr int QUALITY_BLUE = 1;
    static constexpr int QUALITY_PURPLE = 2;
    static constexpr int QUALITY_GOLD = 3;

    static constexpr const char* YUE_YING_SHE_XIAN = "c16";
    static constexpr const char* SHEN_SHU_MIAO_FA = "c24";
    static constexpr const char* TONG_JIN = "c34";
    static constexpr const char* TOU_MAO_SHOU_WEI = "c146";

    std::string des;
    int Quality = 0;
    std::string genre;
    std::string Icon;  ///< sprite of the atlas "Card"
    std::string Obj;
    std::string levelEffect;  ///< the field that levels change: "Number2", "MAX", "Cd" or "Pro"
    std::string levelValue;   ///< that field at levels 2, 3, ..., separated by '|'

    static ProtoSchema<Card> Schema();

    std::string Name() const;
    std::string DescUnFormat() const;
    std::string Des(int star) const;  ///< `star` counts from 0
    std::vector<std::string> Genre() const;
    bool HasGenre(std::string_view genreId) const;
    int Price() const;
    int StarStarStarMaxStar() const;
    Card GetACopy() const { return *this; }

    /// A copy with the values of that account level; unchanged at level 1 and beyond the levels that the row lists.
    Card AtLevel(int level) const;
};

struct CardConst final : IConfigXMLConst<Card> {
    CardConst() : IConfigXMLConst("CardConst", {"card.xml"}) {}
};

}  // namespace Yoln
