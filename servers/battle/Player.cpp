/*
 * Looks up and changes what a player holds, and writes the client's record of them. ToWire turns
 * each list into small objects through its own lambda, then gathers everything under numbered
 * keys. The numbers mean something only within their own object: "0" is the user id in the record
 * but a genre's id in a genre entry.
 */
#include "servers/battle/Player.h"

#include "servers/accounts/Inventory.h"

namespace Yoln::Servers {

using Sfs::Array;
using Sfs::Object;

// The pointer leads into the fighter's own vector, so adding or removing cards can invalidate it.
const OwnedCard* Player::FindCard(const std::string& cardId) const {
    const auto found = std::ranges::find(fighter.cards, cardId, &OwnedCard::id);
    return found == fighter.cards.end() ? nullptr : &*found;
}

void Player::Equip(const std::string& equipmentId) {
    fighter.equipment.push_back(equipmentId);
    // Cleared only after the push, since `equipmentId` may refer to an element of this very pool.
    equipmentPool.clear();
}

Object Player::ToWire(const Tables& tables) const {
    const auto owned = [this](const OwnedCard& card) {
        // The fighter's id in front tells apart the same card in different hands: "u1" and "c5"
        // give "u1c5".
        return Object{{"0", fighter.id + card.id}, {"1", card.id}, {"2", card.star}, {"3", card.level}};
    };
    const auto offered = [this](const Offer& offer) {
        const std::string& cardId = offer.card->id;
        // An offer is not yet an owned card, so its level is looked up in the account.
        return Object{{"0", offer.id}, {"1", cardId}, {"2", offer.sold ? 1 : 0}, {"3", CardLevel(account, cardId)}};
    };
    const auto genre = [this](const auto& entry) {
        // Throws if a genre has experience but no entry in the fighter's levels, so the two must
        // be kept in step.
        return Object{{"0", entry.first}, {"1", entry.second}, {"2", fighter.genres.at(entry.first)}};
    };
    const auto bought = [this](const std::string& id) { return Object{{"0", id}, {"1", CardLevel(account, id)}}; };

    Object record{{"0", userId},
                  {"1", nick},
                  {"2", avatar},
                  {"3", money},
                  {"5", target},
                  {"6", home},
                  {"7", homeCourt},
                  {"8", hp},
                  {"9", Array::From(fighter.cards, owned)},
                  {"10", Array::From(offers, offered)},
                  {"11", offersLocked},
                  {"12", streak},
                  {"13", startingHp},
                  {"14", place},
                  {"15", status},
                  {"16", isMirror},
                  {"17", Array::From(genreExp, genre)},
                  {"18", Array::From(heroPool)},
                  {"22", preselectedHero},
                  {"23", scene},
                  {"24", earnings.winningStreak},
                  {"25", earnings.brokenStreak},
                  {"26", Array::From(boughtThisTurn, bought)},
                  {"27", earnings.loot.exp},
                  {"28", earnings.loot.cash},
                  {"29", heroPoolRefreshes},
                  {"30", earnings.crowns},
                  {"31", inTeam},
                  {"32", isVip},
                  {"33", earnings.vipLoot.exp},
                  {"34", earnings.vipLoot.cash},
                  {"35", earnings.totalCrowns},
                  {"36", equipmentPoolRefreshes},
                  {"37", earnings.bounty}};
    // This "27" belongs to the hero's record and does not clash with the player's own "27", the
    // loot's experience. The pool travels inside the hero, so a player without one sends no pool.
    if (HasHero()) record.Put("4", HeroRecord(tables, fighter).Put("27", Array::From(equipmentPool)));
    // Without an income the key is left out altogether, not sent as null.
    if (income) record.Put("19", *income);
    return record;
}

}  // namespace Yoln::Servers
