#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "servers/battle/ExtraMode.h"

namespace Yoln::Servers {

/// The rules of a match's cards: what is offered, what it costs, and what owning it does to genres and hero.
class CardStore {
public:
    static constexpr std::size_t kOffers = 3;
    static constexpr int kRefreshPrice = 20;
    /// By quality, from blue.
    static constexpr std::array kPrices{100, 200, 300};
    /// The experience that completes each genre level.
    static constexpr std::array kGenreLevelExp{2, 5, 10, 20};

    static int Price(const CardRow& card) { return kPrices.at(card.quality - CardRow::kBlue); }

    /// Deals in the cards whose genres are all in play. The mode is read as it is at each draw.
    CardStore(const Tables& tables, const std::vector<std::string>& genres, const ExtraMode& mode, Random& random);

    const std::vector<const CardRow*>& Cards() const { return _cards; }

    /// Different cards, of qualities drawn by the player's genre levels, that the player can still use.
    std::vector<const CardRow*> Draw(const Player& player);
    /// Replaces the player's offers and unlocks them.
    void Stock(Player& player, const std::vector<const CardRow*>& cards);
    /// Sells an offer and returns its card. Throws `Refused` when it is gone or the player is short of money.
    const CardRow& Sell(Player& player, const std::string& offerId);
    /// Takes away one star of a card of the player's strongest genre; returns the card's id, if there was one.
    std::optional<std::string> Discard(Player& player);

private:
    int DrawQuality(const Player& player);
    void Recount(Player& player) const;

    const Tables& _tables;
    const ExtraMode& _mode;
    Random& _random;
    std::vector<const CardRow*> _cards;
    int _lastOfferId = 0;
};

}  // namespace Yoln::Servers
