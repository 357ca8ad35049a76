/*
 * Pairs the survivors, plays their duels and takes players out of the match. BeginMarch computes
 * each duel in full, BeginFight sends the frames for replay, and EndFight applies the results, so
 * the pairings carry the outcome across the phases. Players who fall, forfeit or last to the end
 * all go through Place, which ranks them and settles their earnings. A forfeit between march and
 * result rewrites the stored winner instead of fighting again.
 */
#include <fmt/format.h>

#include "servers/battle/BattleRoom.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr Duration kMarchTime = 2500ms;
/// After the longest duel, for the victory poses and for a client whose replay runs a little behind.
constexpr std::chrono::seconds kFightTail{2};
constexpr Duration kReturnTime = 2500ms;
/// How long the players may stay in a finished room.
constexpr Duration kLingerTime = 30min;

constexpr int kTurnsPerExtraHpCost = 3;
constexpr int kFreeStreak = 4;
constexpr int kMaxStreakHpCost = 5;
constexpr int kPairingAttempts = 8;

// Checking one side of a pair is enough, because both duelists had each other as target. In an odd
// list the last player has no partner yet and is skipped.
bool RepeatsADuel(const std::vector<Player*>& order) {
    for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
        if (order[i]->lastTarget == order[i + 1]->userId) return true;
    }
    return false;
}

/// What the tasks count of a match as a whole.
void AddClosingDeeds(Player& player) {
    std::vector<int> levels;
    for (const auto& [genre, level] : player.fighter.genres) levels.push_back(level);
    std::ranges::sort(levels, std::greater());

    // With genre levels 1, 3 and 2 the sorted list is 3, 2, 1, so the single, double and all-genre
    // measures are 3, 2 and 1. At least two genres are needed, or at(1) throws. The ranking reads
    // the place, which must be set by now.
    const std::pair<TaskAction, int> measures[]{
        {TaskAction::SingleGenre, levels.at(0)}, {TaskAction::TwoGenre, levels.at(1)},
        {TaskAction::AllGenre, levels.back()},   {TaskAction::WinningStreak, player.bestStreak},
        {TaskAction::Ranking, player.place},     {TaskAction::HeroLevel, player.fighter.level}};
    for (const auto& [action, measure] : measures) player.deeds.push_back({.action = action, .measure = measure});
    if (player.hp == player.startingHp) player.deeds.push_back({TaskAction::FullHp});
}

}  // namespace

std::vector<Player*> BattleRoom::Survivors() {
    std::vector<Player*> survivors;
    for (Player& player : _players) {
        if (player.IsPlaying()) survivors.push_back(&player);
    }
    return survivors;
}

Player& BattleRoom::MakeMirror(const Player& original) {
    Player& mirror = _mirror.emplace(original);
    mirror.userId = fmt::format("mirror{}", _turn);
    mirror.fighter.id = fmt::format("mirrorHero{}", _turn);
    mirror.isMirror = true;
    mirror.streak = 0;
    // An odd number of survivors means that someone is out, and their home is free.
    mirror.home = std::ranges::find_if_not(_players, &Player::IsPlaying)->home;
    return mirror;
}

void BattleRoom::BeginMarch() {
    std::vector<Player*> order = Survivors();
    // Shuffles at least once, then again while someone would meet the last opponent. The limit of
    // eight is needed because two remaining players who have just met repeat their duel in every
    // order.
    for (int attempt = 0; attempt == 0 || (attempt < kPairingAttempts && RepeatsADuel(order)); ++attempt) {
        _world.random.Shuffle(order);
    }
    _mirror.reset();
    // The last player in an odd list meets a copy of the first, who also fights a duel of their
    // own.
    if (order.size() % 2 != 0) order.push_back(&MakeMirror(*order.front()));

    _pairings.clear();
    for (std::size_t i = 0; i < order.size(); i += 2) {
        Player& host = *order[i];
        Player& guest = *order[i + 1];
        host.target = guest.userId;
        guest.target = host.userId;
        host.homeCourt = true;
        host.status = guest.status = "";
        const auto seed = static_cast<std::uint32_t>(_world.random.Seed());
        // The whole duel is decided here, before the march is announced; the fighting phase only
        // replays it.
        _pairings.push_back({{&host, &guest}, Fight(_world.tables, host.fighter, guest.fighter, seed)});
    }
    EnterPhase(Phase::Marching, kMarchTime);
    PushToAll("ReadyBeforeBattle", {{"users", Roster()}});
}

void BattleRoom::BeginFight() {
    std::vector<Duel> duels;
    for (const Pairing& pairing : _pairings) duels.push_back(pairing.duel);
    // The phase lasts as long as the longest duel: with duels of 18 and 31 seconds it takes 33,
    // tail included. There must be at least one pairing, as the maximum of an empty range is
    // undefined.
    const auto length =
        std::chrono::seconds(std::ranges::max(duels | std::views::transform(&Duel::Seconds))) + kFightTail;
    EnterPhase(Phase::Fighting, length,
               {{"turnDuration", static_cast<int>(length.count())}, {"frames", Frames(duels)}});
}

/// Results count only now: a record sent during the replay would have the client subtract a loss twice.
void BattleRoom::EndFight() {
    // Places go in the order in which clients saw the players fall, and they settle draws last.
    std::ranges::stable_sort(_pairings, {}, [](const Pairing& pairing) {
        return std::pair(!pairing.duel.winner, pairing.duel.actions.size());
    });
    std::vector<Player*> fallen;
    // Taking the pairings out of the member leaves it empty, so a forfeit after this point finds
    // no duel to rewrite and may finish the match.
    for (const Pairing& pairing : std::exchange(_pairings, {})) {
        ApplyResult(pairing);
        for (Player* player : pairing.players) {
            // Someone who forfeited during the fight has been placed already and must not be
            // placed again.
            if (!player->isMirror && player->IsPlaying() && player->hp <= 0) fallen.push_back(player);
        }
    }
    Place(fallen);

    Object variables;
    if (_mode.Is(ExtraMode::Reversal)) variables.Put("extra", Ballot());
    EnterPhase(Phase::Returning, kReturnTime, variables);
}

void BattleRoom::ApplyResult(const Pairing& pairing) {
    const auto [first, second] = pairing.players;
    first->fighter.marks = pairing.duel.marks[0];
    second->fighter.marks = pairing.duel.marks[1];
    if (!pairing.duel.winner) {
        // Each pays as if the other had won.
        const int firstStreak = first->streak;
        Lose(*first, *second, second->streak + 1);
        return Lose(*second, *first, firstStreak + 1);
    }

    Player& winner = *pairing.players.at(*pairing.duel.winner);
    Player& loser = &winner == first ? *second : *first;
    winner.status = Player::kWon;
    // A win ends a losing streak at once: -3 becomes 1, and 2 becomes 3.
    winner.streak = std::max(winner.streak, 0) + 1;
    winner.bestStreak = std::max(winner.bestStreak, winner.streak);
    winner.deeds.push_back({TaskAction::Win});
    winner.deeds.push_back({.action = TaskAction::WinBy, .heroId = winner.fighter.heroId});
    Lose(loser, winner, winner.streak);

    if (!_mode.Is(ExtraMode::Judgement) || winner.isMirror || loser.isMirror || !loser.IsPlaying()) return;
    if (const auto cardId = _store.Discard(loser)) {
        PushToAll("DiscardCardByExtra3", {{"winner", winner.userId}, {"loser", loser.userId}, {"confId", *cardId}});
    }
}

// The base cost grows by one every three turns: nothing on turns 1 to 3, one on turns 4 to 6. A
// winning streak adds one for each win beyond four, up to five, so a streak of 7 adds 3. Sworn
// enemies double the total, additions included. Mirrors and players already out pay nothing.
void BattleRoom::Lose(Player& loser, const Player& opponent, int opponentStreak) {
    if (loser.isMirror || !loser.IsPlaying()) return;
    int cost = kBaseHpCost + (_turn - 1) / kTurnsPerExtraHpCost;
    cost += std::clamp(opponentStreak - kFreeStreak, 0, kMaxStreakHpCost);
    if (_mode.DealtTo(loser, ExtraMode::SwornEnemies) == opponent.userId) cost *= 2;

    // The reversal is asked for only when the loss would be fatal, so a smaller loss cannot use it
    // up. It spares all the hit points and pays money instead, but the duel still counts as lost.
    if (cost >= loser.hp && _mode.TakeReversal(loser)) {
        loser.money += ExtraMode::kReversalMoney;
    } else {
        loser.hp -= cost;
    }
    loser.status = Player::kLost;
    loser.streak = std::min(loser.streak, 0) - 1;
}

// The survivors are counted afresh for each player, so the order of the list decides the places.
// Place and hit points are set before Settle, which reads them.
void BattleRoom::Place(const std::vector<Player*>& players) {
    for (Player* player : players) {
        player->place = static_cast<int>(Survivors().size());
        player->hp = std::max(player->hp, 0);
        Settle(*player);
    }
}

// The closing deeds have to be added first, because the result is built from the player's deeds.
// Bots have no stored account to update, so their total is worked out from the copy in the Player.
void BattleRoom::Settle(Player& player) {
    AddClosingDeeds(player);
    const MatchResult result{.roomSize = static_cast<int>(_players.size()),
                             .place = player.place,
                             .inTeam = player.inTeam,
                             .isBounty = _plan.kind == MatchKind::Bounty,
                             .deeds = player.deeds};
    player.earnings = EarningsFor(result);
    if (player.isBot) {
        player.earnings.totalCrowns = player.account.standing.crown + player.earnings.crowns;
        return;
    }
    _world.accounts.Update(player.userId,
                           [&](Account& account) { player.earnings = Servers::Settle(_world, account, result); });
}

void BattleRoom::Finish() {
    Place(Survivors());
    for (Player& player : _players) player.target.clear();
    EnterPhase(Phase::Finished, kLingerTime);
    PushToAll("YolnFinished", {{"users", Roster()}});
}

void BattleRoom::Forfeit(Player& player) {
    player.hp = 0;
    player.status = Player::kLost;
    Place({&player});
    Object news{{"lost", Record(player)}};

    for (Pairing& pairing : _pairings) {
        // A duel whose replay has already ended keeps its result; during the march, or earlier in
        // the replay, the opponent wins instead. Players are compared by address, so a mirror of
        // the one who leaves fights on.
        const bool isOver =
            _phase == Phase::Fighting && _world.Now() >= _phaseStart + std::chrono::seconds(pairing.duel.Seconds());
        if (isOver || std::ranges::count(pairing.players, &player) == 0) continue;
        pairing.duel.winner = pairing.players[0] == &player ? 1 : 0;
        Player& winner = *pairing.players.at(*pairing.duel.winner);
        winner.status = Player::kWon;
        news.Put("winner", Record(winner));
    }
    PushToAll("SomebodyAdmitDefeat", news);
    // While pairings are pending the match stays open, so that EndFight can still apply them.
    if (Survivors().size() == 1 && _pairings.empty()) Finish();
}

Sfs::Object BattleRoom::AdmitDefeat(const std::string& userId, const Object&) {
    Player& player = PlayerOf(userId);
    Require(_turn > 0 && player.IsPlaying() && Survivors().size() > 1, "there is nothing to give up");
    Require(_plan.kind != MatchKind::Tutorial, "the tutorial cannot be given up");
    Forfeit(player);
    return {{"success", true}};
}

Sfs::Object BattleRoom::LeaveBattle(const std::string& userId, const Object&) {
    Player& player = PlayerOf(userId);
    // The last survivor has nobody to lose to, so leaving ends the match with them placed first.
    // Before the first turn, or once out, leaving changes nothing here.
    if (_turn > 0 && player.IsPlaying()) Survivors().size() > 1 ? Forfeit(player) : Finish();
    return {{"success", true}};
}

}  // namespace Yoln::Servers
