#pragma once

#include <optional>
#include <string>
#include <vector>

#include "servers/accounts/Settlement.h"
#include "servers/battle/Entrant.h"
#include "servers/fight/Fighter.h"

namespace Yoln::Servers {

/// A card in a player's store.
struct Offer {
    std::string id;
    const CardRow* card = nullptr;
    bool sold = false;
};

/// Someone's whole state in a match.
struct Player : Entrant {
    static constexpr const char* kReady = "Ready";
    static constexpr const char* kWon = "Won";
    static constexpr const char* kLost = "Lost";

    /// Still in the match, that is, without a place.
    bool IsPlaying() const { return place == 0; }
    bool HasHero() const { return !fighter.heroId.empty(); }
    /// Null when the card is not owned.
    const OwnedCard* FindCard(const std::string& cardId) const;
    /// Puts on a piece of equipment and closes the pick.
    void Equip(const std::string& equipmentId);
    /// The client's record of a player, complete.
    Sfs::Object ToWire(const Tables& tables) const;

    /// As it was when the match was made; a bot's is made up.
    Account account;
    bool isVip = false;
    bool isMirror = false;
    std::string scene;
    int home = 0;

    /// Has asked for the roster; nothing is pushed to a player before that.
    bool arrived = false;
    bool loaded = false;
    std::vector<std::string> heroPool;
    int heroPoolRefreshes = 0;
    std::string preselectedHero;
    std::optional<int> vote;

    Fighter fighter;
    Levels genreExp;
    int money = 0;
    std::optional<Sfs::Object> income;
    std::vector<Offer> offers;
    bool offersLocked = false;
    std::vector<std::string> boughtThisTurn;
    /// Empty unless a pick is open.
    std::vector<std::string> equipmentPool;
    int equipmentPoolRefreshes = 0;

    int hp = 0;
    int startingHp = 0;
    /// Duels won in a row, or lost when negative.
    int streak = 0;
    int bestStreak = 0;
    std::string status;
    /// This turn's opponent.
    std::string target;
    bool homeCourt = false;
    std::string lastTarget;

    int place = 0;
    /// What the account's tasks will count when the match is settled.
    std::vector<Deed> deeds;
    Earnings earnings;
};

}  // namespace Yoln::Servers
