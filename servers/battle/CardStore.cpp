/*
 * Draws, sells and takes back the cards of a match. Draw picks cards by a player's genre levels,
 * Stock turns them into numbered offers, and Sell moves one into the fighter's cards. Sell and
 * Discard both end in Recount, which derives the genre levels again, and these in turn shape the
 * next draw.
 */
#include "servers/battle/CardStore.h"

#include "servers/accounts/Inventory.h"
#include "servers/common/Refused.h"
#include "servers/tables/Queries.h"

namespace Yoln::Servers {
namespace {

/// By quality, from blue.
constexpr std::array kExpPerStar{1, 2, 4};
constexpr std::array kPurchaseDeeds{TaskAction::BlueCard, TaskAction::PurpleCard, TaskAction::GoldCard};

bool HasGenre(const CardRow& card, const std::string& genre) {
    return std::ranges::count(card.genres, genre) > 0;
}

}  // namespace

// Tables, mode and random source are held by reference and must outlive the store.
CardStore::CardStore(const Tables& tables, const std::vector<std::string>& genres, const ExtraMode& mode,
                     Random& random)
    : _tables(tables), _mode(mode), _random(random), _cards(CardsOfGenres(tables, genres)) {}

std::vector<const CardRow*> CardStore::Draw(const Player& player) {
    const std::string sealed = _mode.DealtTo(player, ExtraMode::SealedGenre);
    std::vector<const CardRow*> usable = _cards;
    std::erase_if(usable, [&](const CardRow* card) {
        const OwnedCard* owned = player.FindCard(card->id);
        return HasGenre(*card, sealed) || (owned && owned->star >= card->MaxStar());
    });
    // The search below takes the first of equally near cards, so this shuffle is what makes the
    // choice among them random.
    _random.Shuffle(usable);

    std::vector<const CardRow*> drawn;
    while (drawn.size() < kOffers && !usable.empty()) {
        // When a quality has run out, the nearest one stands in.
        const int quality = DrawQuality(player);
        // On equal distance the lower quality wins: when purple has run out, blue stands in rather
        // than gold. Each card drawn leaves the list, so no card is offered twice, and a short
        // list gives fewer than three offers.
        const auto nearest = std::ranges::min_element(usable, {}, [&](const CardRow* card) {
            return std::pair(std::abs(card->quality - quality), card->quality);
        });
        drawn.push_back(*nearest);
        usable.erase(nearest);
    }
    return drawn;
}

// The odds are percentages that add up over levels and genres: a genre at level 4 brings the
// purple odds of levels 2, 3 and 4. With 5 for gold and 20 for purple, a roll of 3 is gold, 12 is
// purple and 60 is blue.
int CardStore::DrawQuality(const Player& player) {
    const CardOdds odds = _mode.Odds();
    double purple = 0;
    double gold = 0;
    for (const auto& [genre, level] : player.fighter.genres) {
        if (level >= 2) purple += odds.purpleAtLevel2;
        if (level >= 3) purple += odds.purpleAtLevel3;
        if (level >= 4) purple += odds.purpleAtLevel4;
        if (level >= 3) gold += odds.goldAtLevel3;
        if (level >= 4) gold += odds.goldAtLevel4;
    }
    const double percent = 100 * _random.Fraction();
    return percent < gold ? CardRow::kGold : percent < gold + purple ? CardRow::kPurple : CardRow::kBlue;
}

void CardStore::Stock(Player& player, const std::vector<const CardRow*>& cards) {
    player.offers.clear();
    player.offersLocked = false;
    // Numbers run on across all players and restocks, so a late request for a replaced offer finds
    // nothing.
    for (const CardRow* card : cards) player.offers.push_back({std::to_string(++_lastOfferId), card});
}

const CardRow& CardStore::Sell(Player& player, const std::string& offerId) {
    const auto offer = std::ranges::find(player.offers, offerId, &Offer::id);
    Require(offer != player.offers.end() && !offer->sold, "the card is not on offer");
    const CardRow& card = *offer->card;
    // All checks stand before the first change, so a refused sale leaves the player untouched.
    Require(player.money >= Price(card), "not enough money");

    offer->sold = true;
    player.money -= Price(card);
    if (HasGenre(card, _mode.DealtTo(player, ExtraMode::LuckyGenre))) player.money += ExtraMode::kLuckyCardMoney;

    auto& cards = player.fighter.cards;
    if (const auto owned = std::ranges::find(cards, card.id, &OwnedCard::id); owned != cards.end()) {
        owned->star = std::min(owned->star + 1, card.MaxStar());
    } else {
        cards.push_back({.id = card.id, .level = CardLevel(player.account, card.id)});
    }
    Recount(player);
    player.boughtThisTurn.push_back(card.id);
    player.deeds.push_back({kPurchaseDeeds.at(card.quality - CardRow::kBlue)});
    return card;
}

// The strongest genre is the one with the most experience, the first in the map on a tie. Its
// cards are equally likely to be hit, whatever their stars.
std::optional<std::string> CardStore::Discard(Player& player) {
    const std::string strongest = std::ranges::max_element(player.genreExp, {}, &Levels::value_type::second)->first;
    auto& cards = player.fighter.cards;
    std::vector<OwnedCard*> candidates;
    for (OwnedCard& card : cards) {
        if (HasGenre(_tables.cards.Get(card.id), strongest)) candidates.push_back(&card);
    }
    if (candidates.empty()) return std::nullopt;

    OwnedCard& chosen = *_random.Pick(candidates);
    // The id is copied because a card that loses its last star is erased below, and the reference
    // with it.
    const std::string id = chosen.id;
    --chosen.star;
    std::erase_if(cards, [](const OwnedCard& card) { return card.star == 0; });
    Recount(player);
    return id;
}

// Counts everything anew from the cards, so it serves gains and losses alike. A card with several
// genres counts in full for each. The hero's level is one plus the sum of the genre levels.
void CardStore::Recount(Player& player) const {
    Fighter& fighter = player.fighter;
    fighter.level = 1;
    for (auto& [genre, exp] : player.genreExp) {
        exp = 0;
        for (const OwnedCard& owned : fighter.cards) {
            const CardRow& card = _tables.cards.Get(owned.id);
            if (HasGenre(card, genre)) exp += owned.star * kExpPerStar.at(card.quality - CardRow::kBlue);
        }
        // The level is the number of thresholds reached. A purple card with two stars and a blue
        // one with one star give 4 + 1 = 5; the first threshold above 5 is 10, at index 2, so the
        // level is 2.
        const auto level = static_cast<int>(std::ranges::upper_bound(kGenreLevelExp, exp) - kGenreLevelExp.begin());
        fighter.genres[genre] = level;
        fighter.level += level;
    }
}

}  // namespace Yoln::Servers
