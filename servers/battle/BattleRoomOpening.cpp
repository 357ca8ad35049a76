/*
 * Takes a room from the hero choice through the vote on the extra mode to loading. Each player
 * picks from a dealt pool of heroes, and BeginVote gives one to whoever is still without.
 * CloseVote fills in missing votes, draws one voter and builds the mode that this vote names. Bots
 * act through the same methods as the players, after a delay. Ballot reports the vote throughout
 * and adds the winner once _drawnVoter is set.
 */
#include <numeric>

#include "servers/accounts/Inventory.h"
#include "servers/battle/BattleRoom.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

/// The last of them is for VIPs only.
constexpr std::size_t kOfferedHeroes = 3;
constexpr int kMaxHeroPoolRefreshes = 20;
constexpr std::size_t kOfferedModes = 3;

/// The client opens the choice with 20 seconds left, and counts down to that.
constexpr Duration kHeroChoiceTime = 23s;
/// Just under the client's own countdown, so that the winner is known before it loads the battlefield.
constexpr Duration kVoteTime = 38s;
constexpr Duration kLoadingTime = 45s;

// Only a full pool has a locked hero: with three heroes a player without VIP may choose among the
// first two, but with two or fewer, all are open.
std::span<const std::string> ChoosableHeroes(const Player& player) {
    const bool lastIsLocked = !player.isVip && player.heroPool.size() >= kOfferedHeroes;
    return std::span(player.heroPool).first(player.heroPool.size() - (lastIsLocked ? 1 : 0));
}

}  // namespace

// Used for the first deal and for refreshes. The sort reads the old pool, so that pool may be
// replaced only afterwards. The locked hero does not count as having been on offer, so it can come
// up again early.
void BattleRoom::DealHeroes(Player& player) {
    std::vector<std::string> owned;
    for (const HeroRow& hero : _world.tables.heroes) {
        const auto& collection = player.account.heroes;
        if (collection.contains(hero.id) && collection.at(hero.id).level > 0) owned.push_back(hero.id);
    }
    // Heroes that were not on offer come first, and among them those that suit a genre in play.
    const auto drawback = [&](const std::string& id) {
        const auto isInPlay = [&](const std::string& genre) { return player.genreExp.contains(genre); };
        return std::pair(std::ranges::count(ChoosableHeroes(player), id),
                         std::ranges::none_of(_world.tables.heroes.Get(id).goodGenres, isInPlay));
    };
    // The stable sort keeps this random order among heroes that rank alike.
    _world.random.Shuffle(owned);
    std::ranges::stable_sort(owned, {}, drawback);
    owned.resize(std::min(owned.size(), kOfferedHeroes));
    player.heroPool = owned;
    // The old preselection may be missing from the new pool, and PickHeroFor would hand it out
    // without checking.
    player.preselectedHero.clear();
}

void BattleRoom::BeginHeroChoice() {
    for (const Player& player : _players) PushToAll("MatchingUsersSync", Record(player));
    EnterPhase(Phase::HeroChoice, kHeroChoiceTime);
    for (Player& player : _players) {
        if (player.isBot) AfterThinking(3500ms, 6s, [this, &player] { PickHeroFor(player); });
    }
}

// Decides for bots and for players who ran out of time. The early return lets it be called again
// for someone who has a hero. Without a preselection it takes the choosable hero that the fewest
// players have, the first in the pool on a tie; at least one must be choosable.
void BattleRoom::PickHeroFor(Player& player) {
    if (player.HasHero()) return;
    if (!player.preselectedHero.empty()) return GiveHero(player, player.preselectedHero);
    const auto timesTaken = [this](const std::string& id) {
        return std::ranges::count(_players, id, [](const Player& other) { return other.fighter.heroId; });
    };
    GiveHero(player, std::ranges::min(ChoosableHeroes(player), {}, timesTaken));
}

void BattleRoom::GiveHero(Player& player, const std::string& heroId) {
    player.fighter.heroId = heroId;
    // A hero without a level in the account still fights with one star.
    player.fighter.star = std::max(player.account.heroes[heroId].level, 1);
    PushToAll("SelectHeroFinished", Record(player));
}

Sfs::Object BattleRoom::SelectHero(const std::string& userId, const Object& params) {
    Player& player = PlayerOf(userId);
    const auto& heroId = params.Get<std::string>("heroConfId");
    Require(_phase == Phase::HeroChoice && !player.HasHero(), "the choice is closed");
    Require(std::ranges::count(ChoosableHeroes(player), heroId) > 0, "the hero is not on offer");
    // An unconfirmed choice can still be changed, and it is the one handed out when the time is
    // up.
    player.preselectedHero = heroId;
    if (params.Get<bool>("confirmed")) GiveHero(player, heroId);
    return {{"success", true}};
}

Sfs::Object BattleRoom::UseProp(const std::string& userId, const Object&) {
    Player& player = PlayerOf(userId);
    Require(_phase == Phase::HeroChoice && !player.HasHero(), "the choice is closed");
    Require(player.heroPoolRefreshes < kMaxHeroPoolRefreshes, "no more refreshes");
    const bool isFree = player.isVip && player.heroPoolRefreshes == 0;

    Object props;
    _world.accounts.Update(userId, [&](Account& account) {
        // The price doubles with each refresh: 1, 2, 4 and so on. A VIP's free refresh counts too,
        // so their second one costs 2. The counts are collected after the charge, so the reply
        // shows what is left.
        if (!isFree) Charge(account, {ItemId::kHeroRefresh, 1 << player.heroPoolRefreshes});
        for (const auto& [id, count] : account.props) props.Put(id, count);
    });
    DealHeroes(player);
    return {{"success", true},
            {"props", props.ToJson()},
            {"heroPool", Sfs::Array::From(player.heroPool)},
            {"times", ++player.heroPoolRefreshes}};
}

void BattleRoom::BeginVote() {
    for (Player& player : _players) PickHeroFor(player);

    std::vector<int> modes(ExtraMode::Count);
    std::iota(modes.begin(), modes.end(), 0);
    _world.random.Shuffle(modes);
    const std::optional<int> forced = _world.settings.match.mode;
    // A mode forced by the settings moves to the front and is thus sure to be offered. Without one
    // nothing matches, and the shuffled order stands.
    std::ranges::stable_partition(modes, [&](int mode) { return mode == forced; });
    _offeredModes.assign(modes.begin(), modes.begin() + kOfferedModes);

    EnterPhase(Phase::Voting, kVoteTime, {{"extra", Ballot()}});
    for (Player& player : _players) {
        if (!player.isBot) continue;
        // The bot's choice is made now and only cast later.
        const int mode = forced.value_or(_world.random.Pick(_offeredModes));
        AfterThinking(1500ms, 4s, [this, &player, mode] { CastVote(player, mode); });
    }
}

void BattleRoom::CastVote(Player& player, int mode) {
    player.vote = mode;
    // The last vote travels with the winner: the client stops looking once all the votes are in.
    if (!IsPhaseOver()) SetVariables({{"extra", Ballot()}});
}

void BattleRoom::CloseVote() {
    std::vector<const Player*> voters;
    const std::optional<int> forced = _world.settings.match.mode;
    for (Player& player : _players) {
        // Everyone needs a vote by now, because the drawn voter's is dereferenced below.
        if (!player.vote) player.vote = _world.random.Pick(_offeredModes);
        voters.push_back(&player);
    }
    _world.random.Shuffle(voters);
    // Without a forced mode no voter matches, so the maximum is the first of the shuffled list. A
    // mode's chance is therefore its share of the votes: three votes of eight win three times in
    // eight. With a forced mode, a voter who chose it is drawn if there is one.
    _drawnVoter = *std::ranges::max_element(voters, {}, [&](const Player* voter) { return voter->vote == forced; });
    const auto winner = static_cast<ExtraMode::Id>(*_drawnVoter->vote);
    // The mode must be in place before the phase message, whose ballot includes its data.
    _mode = ExtraMode(winner, _players, _store.Cards(), _plan.genres, _world.random);
    EnterPhase(Phase::Loading, kLoadingTime, {{"extra", Ballot()}});
}

Sfs::Array BattleRoom::Ballot() const {
    // Players who have not voted hold no value and match no mode. Several may have chosen the
    // winning mode, but only the drawn voter is named.
    return Sfs::Array::From(_offeredModes, [this](int mode) {
        const auto votes = std::ranges::count(_players, std::optional(mode), &Player::vote);
        Object entry{{"id", mode}, {"votes", static_cast<int>(votes)}};
        if (_drawnVoter && _drawnVoter->vote == mode) {
            entry.Put("win", 1).Put("userId", _drawnVoter->userId).Put("data", _mode.ToWire());
        }
        return entry;
    });
}

Sfs::Object BattleRoom::VoteExtra(const std::string& userId, const Object& params) {
    Player& player = PlayerOf(userId);
    const int mode = params.Get<int>("id");
    Require(_phase == Phase::Voting && !player.vote, "the vote is closed");
    Require(std::ranges::count(_offeredModes, mode) > 0, "the mode is not on offer");
    CastVote(player, mode);
    return {{"success", true}};
}

Sfs::Object BattleRoom::LoadingFinished(const std::string& userId, const Object&) {
    PlayerOf(userId).loaded = true;
    return {{"success", true}};
}

}  // namespace Yoln::Servers
