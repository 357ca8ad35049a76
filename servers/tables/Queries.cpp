/*
 * Searches over the loaded tables; the results point into them, so the tables must outlive the
 * results.
 */
#include "servers/tables/Queries.h"

namespace Yoln::Servers {

std::vector<const CardRow*> CardsOfGenres(const Tables& tables, const std::vector<std::string>& genres) {
    const auto isAmong = [&](const std::string& genre) { return std::ranges::count(genres, genre) > 0; };
    std::vector<const CardRow*> cards;
    for (const CardRow& card : tables.cards) {
        // With the genres "1" and "2", a card of "1" passes and a card of "1" and "3" does not. A
        // card without genres passes too.
        if (std::ranges::all_of(card.genres, isAmong)) cards.push_back(&card);
    }
    return cards;
}

const RoomTypeRow& RoomTypeOfSize(const Tables& tables, int size) {
    const auto type = std::ranges::find(tables.roomTypes, size, &RoomTypeRow::size);
    if (type == tables.roomTypes.end()) throw std::out_of_range("no room type is of that size");
    return *type;
}

}  // namespace Yoln::Servers
