#pragma once

#include <span>

#include "net/records/CardRecords.h"

namespace Yoln {

struct Extra5;

/// The chance, in per cent, of each quality of card. For display only: the server draws the cards.
struct CardOdds {
    /// `richStore` is the mode that changes the odds, or null.
    static CardOdds Of(std::span<const GenreVoPtr> genres, const Extra5* richStore);

    /// What is left, which enough high genres take below zero.
    float Blue() const { return 100 - (purple + gold); }

    float purple = 0;
    float gold = 0;
};

}  // namespace Yoln
