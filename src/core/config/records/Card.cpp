/*
 * Turns a card row into what a match needs: texts looked up by id, genres, a price, a star limit
 * and the values at an account level. Price and star limit both depend on `Quality`, each with its
 * own fallback for a value outside blue to gold. AtLevel works on a copy, so the row it is called
 * on keeps its base values.
 */
#include "core/config/records/Card.h"

#include <algorithm>

#include "battle/GameConf.h"
#include "core/localize/i18n.h"
#include "core/util/Strings.h"

namespace Yoln {
namespace {

constexpr int kPriceOfUnknownQuality = 100;

}  // namespace

ProtoSchema<Card> Card::Schema() {
    return {"Card",
            {{1, &Card::id},
             {2, &Card::des},
             {3, &Card::Quality},
             {4, &Card::genre},
             {5, &Card::Icon},
             {6, &Card::Number1},
             {7, &Card::Number2},
             {8, &Card::Pro},
             {9, &Card::Duration},
             {10, &Card::Max},
             {11, &Card::Cd},
             {12, &Card::Threshold},
             {13, &Card::Vfx},
             {14, &Card::Obj},
             {15, &Card::levelEffect},
             {16, &Card::levelValue}}};
}

std::string Card::Name() const {
    return i18n::_("card_name_" + id, "");
}

std::string Card::DescUnFormat() const {
    return i18n::_("card_des_" + id, "");
}

std::string Card::Des(int star) const {
    return FormatDesc(DescUnFormat(), star);
}

std::vector<std::string> Card::Genre() const {
    return Split(genre, ',');
}

// Compares whole ids after the split, so "g1" does not match a card whose list holds only "g10".
bool Card::HasGenre(std::string_view genreId) const {
    return std::ranges::count(Genre(), genreId) > 0;
}

// The range check keeps the lookup to qualities 1 to 3; a row left at the default 0 costs 100.
int Card::Price() const {
    const bool known = Quality >= QUALITY_BLUE && Quality <= QUALITY_GOLD;
    return known ? GameConf::CardPriceByQuality(Quality) : kPriceOfUnknownQuality;
}

int Card::StarStarStarMaxStar() const {
    switch (Quality) {
        case QUALITY_BLUE: return GameConf::CARD_BLUE_STAR_MAX;
        case QUALITY_PURPLE: return GameConf::CARD_PURPLE_STAR_MAX;
        case QUALITY_GOLD: return GameConf::CARD_GOLD_STAR_MAX;
        default: return 0;
    }
}

Card Card::AtLevel(int level) const {
    Card card = GetACopy();
    // Level 1 is the row itself, so the list starts at level 2: with "30|40|50", level 3 reads
    // index 1, "40".
    const auto value = Piece(levelValue, '|', level - 2);
    if (!value) return card;

    // The names are matched exactly, "MAX" in capitals included; another spelling leaves the copy
    // unchanged.
    if (levelEffect == "Number2") card.Number2 = *value;
    if (levelEffect == "MAX") card.Max = *value;
    if (levelEffect == "Cd") card.Cd = *value;
    if (levelEffect == "Pro") card.Pro = *value;
    return card;
}

}  // namespace Yoln
