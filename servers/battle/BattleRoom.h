#pragma once

#include <optional>
#include <string>
#include <vector>

#include "servers/battle/CardStore.h"
#include "servers/common/Timers.h"
#include "servers/fight/Duel.h"
#include "servers/zone/Room.h"

namespace Yoln::Servers {

/// The hit points that a lost duel costs in the first turns.
inline constexpr int kBaseHpCost = 2;

/// The room variable "roomType".
enum class MatchKind { Ordinary = 0, Tutorial = 1, Guided = 2, Bounty = 100 };

struct MatchPlan {
    MatchKind kind = MatchKind::Ordinary;
    /// A `RoomTypeRow`.
    std::string roomType;
    /// An even number of them, once the battle server has filled the empty seats with bots.
    std::vector<Entrant> entrants;
    /// The genres in play; when empty they are drawn from the room type's.
    std::vector<std::string> genres;
};

/// One match, from the hero choice to the settlement of the accounts.
///
/// A scripted match derives from this: it overrides the virtual steps, and adds or replaces commands with `On`.
class BattleRoom : public Room {
public:
    /// In their order; the five from `Equipment` to `Returning` make a turn.
    enum class Phase {
        Gathering,
        HeroChoice,
        Voting,
        Loading,
        Equipment,
        Buying,
        Marching,
        Fighting,
        Returning,
        Finished
    };

    BattleRoom(World& world, std::string name, MatchPlan plan);

    /// Moves the match on to the world's present time.
    virtual void Update();
    /// Whether the match is of no more use to anyone.
    virtual bool IsAbandoned() const;
    /// Whether a client that starts now is to be brought back into this match.
    virtual bool AwaitsReturnOf(const std::string& userId) const;

    Phase CurrentPhase() const { return _phase; }
    int Turn() const { return _turn; }
    const std::vector<Player>& Players() const { return _players; }
    /// Throws `Refused` for someone who has no seat. Tests may change the player; clients see it at their next sync.
    Player& PlayerOf(const std::string& userId);

protected:
    using Object = Sfs::Object;

    /// Whether the phase has run its time, or everyone has done what it asks for.
    virtual bool IsPhaseOver() const;
    /// Whether the present turn opens with an equipment pick.
    virtual bool PicksEquipment() const;
    /// The cards of a player's next offers.
    virtual std::vector<const CardRow*> DrawOffers(const Player& player) { return _store.Draw(player); }
    /// A bot's purchases of one turn.
    virtual void ShopFor(Player& bot);
    /// Credits the match to a player who has just been given their place.
    virtual void Settle(Player& player);

    void GiveHero(Player& player, const std::string& heroId);
    /// Pays the income, restocks the stores and opens the equipment pick or the buying phase.
    void BeginTurn();

    World& _world;
    MatchPlan _plan;
    std::vector<Player> _players;
    ExtraMode _mode;
    CardStore _store;

private:
    struct Pairing {
        std::array<Player*, 2> players;
        Duel duel;
    };

    // BattleRoom.cpp: the seats, the phases and what clients are told
    bool Admits(const std::string& userId) const override;
    Player Seat(const Entrant& entrant, int home);
    void EnterPhase(Phase phase, Duration length, Object variables = {});
    void EndPhase();
    /// Runs an action after a pause such as a person would make, unless the phase ends first.
    void AfterThinking(Duration least, Duration most, std::function<void()> action);
    void PushToAll(const std::string& message, const Object& data);
    Object Record(const Player& player) const { return player.ToWire(_world.tables); }
    Sfs::Array Roster() const;
    Object CreateUser(const std::string& userId, const Object& params);
    Object UserSync(const std::string& userId, const Object& params);
    Object UsersSync(const std::string& userId, const Object& params);

    // BattleRoomOpening.cpp: heroes, the vote and loading
    void DealHeroes(Player& player);
    void BeginHeroChoice();
    void PickHeroFor(Player& player);
    void BeginVote();
    void CastVote(Player& player, int mode);
    void CloseVote();
    Sfs::Array Ballot() const;
    Object SelectHero(const std::string& userId, const Object& params);
    Object UseProp(const std::string& userId, const Object& params);
    Object VoteExtra(const std::string& userId, const Object& params);
    Object LoadingFinished(const std::string& userId, const Object& params);

    // BattleRoomBuying.cpp: income, equipment and cards
    void PayIncome(Player& player);
    void BeginEquipmentPick();
    void DealEquipment(Player& player);
    void BeginBuying();
    void MarkReady(Player& player);
    /// The player, provided that they may use the store now.
    Player& Customer(const std::string& userId);
    void Refresh(Player& player);
    /// Returns whether this emptied the store, which is then restocked for free.
    bool Buy(Player& player, const std::string& offerId);
    Object SelectEquipment(const std::string& userId, const Object& params);
    Object RefreshEquipmentPool(const std::string& userId, const Object& params);
    Object BuyCard(const std::string& userId, const Object& params);
    Object RefreshCardPool(const std::string& userId, const Object& params);
    Object LockCardPool(const std::string& userId, const Object& params);
    Object UserReady(const std::string& userId, const Object& params);

    // BattleRoomFighting.cpp: duels, places and leaving
    std::vector<Player*> Survivors();
    Player& MakeMirror(const Player& original);
    void BeginMarch();
    void BeginFight();
    void EndFight();
    void ApplyResult(const Pairing& pairing);
    void Lose(Player& loser, const Player& opponent, int opponentStreak);
    /// Gives the lowest open places to these players, the worst to the first.
    void Place(const std::vector<Player*>& players);
    void Finish();
    void Forfeit(Player& player);
    Object AdmitDefeat(const std::string& userId, const Object& params);
    Object LeaveBattle(const std::string& userId, const Object& params);

    // BattleRoomBots.cpp
    void PlayBotTurn(Player& bot);
    /// Makes an open equipment pick for a bot, or for someone whose time has run out.
    void EquipBest(Player& player) const;

    Phase _phase = Phase::Gathering;
    Time _phaseStart;
    Time _phaseEnd;
    Timers _thoughts;
    int _turn = 0;

    std::vector<int> _offeredModes;
    /// The player whose vote was drawn.
    const Player* _drawnVoter = nullptr;

    std::vector<Pairing> _pairings;
    /// The copy of a player that the odd one out fights.
    std::optional<Player> _mirror;
};

}  // namespace Yoln::Servers
