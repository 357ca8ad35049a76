#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "servers/battle/Player.h"

namespace Yoln::Servers {

/// The chance, in percent, that each genre at a level adds to an offer being purple or gold.
struct CardOdds {
    float purpleAtLevel2 = 2;
    float purpleAtLevel3 = 3;
    float purpleAtLevel4 = 5;
    float goldAtLevel3 = 0.5f;
    float goldAtLevel4 = 2;
};

/// The rule that a match's vote has chosen, with the roles that it deals to the players.
class ExtraMode {
public:
    enum Id {
        GiftCard,
        SwornEnemies,
        Werewolf,
        Judgement,
        SealedGenre,
        RichStore,
        Plain,
        LuckyGenre,
        Reversal,
        Count,
    };

    static constexpr int kLuckyCardMoney = 50;
    static constexpr int kReversalMoney = 1000;

    ExtraMode() = default;
    /// `cards` and `genres` are those in play; every player has a hero.
    ExtraMode(Id id, std::span<const Player> players, const std::vector<const CardRow*>& cards,
              const std::vector<std::string>& genres, Random& random);

    bool Is(Id id) const { return _id == id; }
    /// The player's gift card, sworn enemy, sealed genre or lucky genre when the mode is the one asked for, else empty.
    std::string DealtTo(const Player& player, Id id) const;
    bool IsWerewolf(const std::string& userId) const { return Is(Werewolf) && userId == _werewolf; }
    CardOdds Odds() const;
    /// Uses up the player's one escape from elimination, if they have it.
    bool TakeReversal(const Player& player);

    /// The winning entry's "data", as it stands now.
    Sfs::Object ToWire() const;

private:
    Id _id = Plain;
    /// By user id.
    std::map<std::string, std::string> _dealt;
    std::map<std::string, int> _reversals;
    std::string _werewolf;
};

}  // namespace Yoln::Servers
