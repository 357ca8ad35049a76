/*
 * Runs the timeline of one match: it seats the players, moves from phase to phase and tells
 * clients about both. Update drives everything by running the due delayed actions and then ending
 * the phase if its time is up or everyone is done. EndPhase picks the next step, and the steps
 * report back through EnterPhase, which resets the clock and publishes the room variables. After
 * loading, the turn phases repeat until at most one survivor is left.
 */
#include "servers/battle/BattleRoom.h"

#include <fmt/format.h>

#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

using Phase = BattleRoom::Phase;

constexpr int kStartingHp = 24;
constexpr int kGuidedStartingHp = 10;
constexpr int kStartingMoney = 100;
constexpr const char* kBountyScene = "2";
/// The status by which the client knows that a bounty seat is taken.
constexpr const char* kQueuedStatus = "3";

constexpr Duration kGatheringTime = 15s;
/// The client charges the bounty stake a few frames after it has the roster, unless the roster's push comes first.
constexpr Duration kRosterPushDelay = 500ms;
/// The client counts down to this time while others are still arriving, so it must not look like the hero choice.
constexpr Duration kGatheringShownTime = 60s;

// The names are indexed by the enum's value, so they must stay in the order of Phase. Gathering
// and HeroChoice share a name, as do Voting and Loading, so the client cannot tell these pairs
// apart by status.
const char* StatusName(Phase phase) {
    constexpr std::array kNames{"Matching", "Matching",   "Voting", "Voting", "SelectEquipment",
                                "Ready",    "GoFighting", "Battle", "GoHome", "Finished"};
    return kNames.at(static_cast<std::size_t>(phase));
}

double ToWire(Time time) {
    return static_cast<double>(time.time_since_epoch().count());
}

// Works on its own copy of the plan. Genres that the plan already names are kept; only an empty
// list is drawn from the room type.
MatchPlan WithGenres(World& world, MatchPlan plan) {
    const RoomTypeRow& type = world.tables.roomTypes.Get(plan.roomType);
    if (plan.genres.empty()) plan.genres = world.random.Sample(type.genres, type.size);
    return plan;
}

/// Bots are ranked, so that the ranking shows what each place won or lost.
constexpr int kBotCrowns = 500;

Account BotAccount(World& world) {
    Account account{.background = world.random.Pick(world.tables.scenes).prefab};
    for (const HeroRow& hero : world.tables.heroes) account.heroes[hero.id].level = 1;
    account.standing.crown = kBotCrowns;
    return account;
}

// Sends the server's own constants, so that a price changed in CardStore reaches the client
// without a second edit here.
Sfs::Object Conf() {
    return {{"fps", kFramesPerSecond},
            {"hpCastBase", kBaseHpCost},
            {"cardRefreshMoney", CardStore::kRefreshPrice},
            {"cardBluePrice", CardStore::kPrices[0]},
            {"cardPurplePrice", CardStore::kPrices[1]},
            {"cardGoldPrice", CardStore::kPrices[2]},
            {"genreLevelsExp", Sfs::Array::From(CardStore::kGenreLevelExp)},
            {"Extra7AwardMoney", ExtraMode::kLuckyCardMoney}};
}

}  // namespace

// Room is the base and is built first, so it reads the number of entrants before the plan is moved
// away. The members follow in the order of their declaration: _plan must stay ahead of _store,
// which is given its genres, and _phaseStart ahead of _phaseEnd.
BattleRoom::BattleRoom(World& world, std::string name, MatchPlan plan)
    : Room(std::move(name), "SIMULATE", static_cast<int>(plan.entrants.size())),
      _world(world),
      _plan(WithGenres(world, std::move(plan))),
      _store(world.tables, _plan.genres, _mode, world.random),
      _phaseStart(world.Now()),
      _phaseEnd(_phaseStart + kGatheringTime) {
    // The home is the number of players seated so far, so the seats are numbered 0, 1, 2 and so on
    // in the order of the entrants.
    for (const Entrant& entrant : _plan.entrants) _players.push_back(Seat(entrant, static_cast<int>(_players.size())));
    SetVariables({{"roomType", static_cast<int>(_plan.kind)},
                  {"conf", Conf()},
                  {"createAt", ToWire(_phaseStart)},
                  {"turn", _turn},
                  {"nextStepTime", ToWire(_phaseStart + kGatheringShownTime)},
                  {"status", StatusName(_phase)},
                  {"extra", Ballot()},
                  {"unlock", _plan.roomType}});

    // Registered in the base constructor, so a derived match that calls On in its own constructor
    // does so later and can replace these.
    On("Cmd_CreateUser", &BattleRoom::CreateUser);
    On("Cmd_UserSync", &BattleRoom::UserSync);
    On("Cmd_UsersSync", &BattleRoom::UsersSync);
    On("Cmd_SelectHero", &BattleRoom::SelectHero);
    On("Cmd_UseProp", &BattleRoom::UseProp);
    On("Cmd_VoteExtra", &BattleRoom::VoteExtra);
    On("Cmd_LoadingFinished", &BattleRoom::LoadingFinished);
    On("Cmd_SelectEquipment", &BattleRoom::SelectEquipment);
    On("Cmd_RefreshEquipmentPool", &BattleRoom::RefreshEquipmentPool);
    On("Cmd_BuyCard", &BattleRoom::BuyCard);
    On("Cmd_RefreshCardPool", &BattleRoom::RefreshCardPool);
    On("Cmd_LockCardPool", &BattleRoom::LockCardPool);
    On("Cmd_UserReady", &BattleRoom::UserReady);
    On("Cmd_AdmitDefeat", &BattleRoom::AdmitDefeat);
    On("Cmd_LeaveBattle", &BattleRoom::LeaveBattle);
}

Player BattleRoom::Seat(const Entrant& entrant, int home) {
    const MatchOverrides& overrides = _world.settings.match;
    const bool isBounty = _plan.kind == MatchKind::Bounty;
    Player player{entrant};
    player.account = entrant.isBot ? BotAccount(_world) : _world.accounts.Find(entrant.userId).value();
    player.isVip = player.account.vipUntil > _world.NowSeconds();
    player.scene = isBounty ? _world.tables.scenes.Get(kBountyScene).prefab : player.account.background;
    player.home = home;
    player.status = isBounty ? kQueuedStatus : "";
    player.money = overrides.startingMoney.value_or(kStartingMoney);
    // An override from the settings wins over both defaults; without one, a guided match starts at
    // 10 and the others at 24. The same value is kept as startingHp, next to the hp that changes.
    player.hp = player.startingHp =
        overrides.startingHp.value_or(_plan.kind == MatchKind::Guided ? kGuidedStartingHp : kStartingHp);
    player.earnings.totalCrowns = player.account.standing.crown;
    player.fighter.id = fmt::format("hero{}", home);
    // The zero entries matter: CreateUser takes the keys of genreExp for the genres in play, and
    // the bots look up their experience with at(), which throws for a missing key.
    for (const std::string& genre : _plan.genres) player.genreExp[genre] = player.fighter.genres[genre] = 0;
    DealHeroes(player);
    return player;
}

void BattleRoom::Update() {
    // Delayed actions run before the check, so an action that completes the phase lets it end in
    // the same update.
    _thoughts.Run(_world.Now());
    if (IsPhaseOver()) EndPhase();
}

// A finished match is kept until its last phase has run out. Before that, it is dropped once no
// person is either still playing or present: someone disconnected but not yet out keeps it alive,
// and so does a spectator who has been knocked out. A match with bots alone is not dropped this
// way, since it has no person to lose.
bool BattleRoom::IsAbandoned() const {
    if (_phase == Phase::Finished && _world.Now() >= _phaseEnd) return true;
    const auto isPerson = [](const Player& player) { return !player.isBot; };
    const auto isInterested = [this](const Player& player) {
        return !player.isBot && (player.IsPlaying() || IsPresent(player.userId));
    };
    return std::ranges::any_of(_players, isPerson) && std::ranges::none_of(_players, isInterested);
}

bool BattleRoom::AwaitsReturnOf(const std::string& userId) const {
    const auto player = std::ranges::find(_players, userId, &Player::userId);
    return player != _players.end() && player->IsPlaying();
}

bool BattleRoom::Admits(const std::string& userId) const {
    return std::ranges::count(_players, userId, &Player::userId) > 0;
}

// The reference points into _players and would dangle if that vector grew.
Player& BattleRoom::PlayerOf(const std::string& userId) {
    const auto player = std::ranges::find(_players, userId, &Player::userId);
    Require(player != _players.end(), "no such player");
    return *player;
}

bool BattleRoom::IsPhaseOver() const {
    if (_world.Now() >= _phaseEnd) return true;
    return std::ranges::all_of(_players, [this](const Player& player) {
        switch (_phase) {
            case Phase::Gathering:
                // CreateUser moves _phaseStart to the latest arrival, so the delay counts from
                // there: if the last person arrives after 3 s, the phase can end at 3.5 s.
                return player.isBot || (player.arrived && _world.Now() >= _phaseStart + kRosterPushDelay);
            case Phase::HeroChoice: return player.HasHero();
            case Phase::Voting: return player.vote.has_value();
            case Phase::Loading: return player.loaded || !IsPresent(player.userId);
            case Phase::Equipment: return player.equipmentPool.empty() || !player.IsPlaying();
            case Phase::Buying: return player.status == Player::kReady || !player.IsPlaying();
            // Marching, fighting, returning and the finished phase have nothing to wait for from
            // players, so they last their full time.
            default: return false;
        }
    });
}

void BattleRoom::EndPhase() {
    switch (_phase) {
        case Phase::Gathering: return BeginHeroChoice();
        case Phase::HeroChoice: return BeginVote();
        case Phase::Voting: return CloseVote();
        case Phase::Loading: return BeginTurn();
        case Phase::Equipment: return BeginBuying();
        case Phase::Buying: return BeginMarch();
        case Phase::Marching: return BeginFight();
        case Phase::Fighting: return EndFight();
        case Phase::Returning: return Survivors().size() > 1 ? BeginTurn() : Finish();
        // Update still comes here once the finished phase has run out, so this case must do
        // nothing.
        case Phase::Finished: return;
    }
}

void BattleRoom::EnterPhase(Phase phase, Duration length, Object variables) {
    // Compared while _phase still holds the old phase. The status is sent only when its name
    // changes, so going from Voting to Loading leaves it out.
    if (std::string_view(StatusName(phase)) != StatusName(_phase)) variables.Put("status", StatusName(phase));
    _phase = phase;
    _phaseStart = _world.Now();
    _phaseEnd = _phaseStart + length;
    // Drops the actions still waiting from the old phase, so a step must call AfterThinking only
    // after it has entered its phase.
    _thoughts.Clear();
    // A finished match shows its start as the next step, leaving no countdown, while _phaseEnd
    // still holds the room open for IsAbandoned.
    SetVariables(variables.Put("nextStepTime", ToWire(phase == Phase::Finished ? _phaseStart : _phaseEnd)));
}

void BattleRoom::AfterThinking(Duration least, Duration most, std::function<void()> action) {
    _thoughts.At(_world.Now() + _world.random.Between(least, most), std::move(action));
}

// Players whose client has not yet sent Cmd_CreateUser are passed over; they get the roster in the
// reply to that command.
void BattleRoom::PushToAll(const std::string& message, const Object& data) {
    for (const Player& player : _players) {
        if (player.arrived) Push(player.userId, message, data);
    }
}

Sfs::Array BattleRoom::Roster() const {
    Sfs::Array users = Sfs::Array::From(_players, [this](const Player& player) { return Record(player); });
    const bool isFighting = _phase == Phase::Marching || _phase == Phase::Fighting;
    // The mirror is no seat in _players, so it is added by hand, and only in the phases where it
    // is on the battlefield.
    if (_mirror && isFighting) users.Add(Record(*_mirror));
    return users;
}

Sfs::Object BattleRoom::CreateUser(const std::string& userId, const Object&) {
    Player& player = PlayerOf(userId);
    // A client that comes back goes straight to the battlefield, where it needs a hero.
    if (std::exchange(player.arrived, true)) PickHeroFor(player);
    if (_phase == Phase::Gathering) {
        // Only the start moves. _phaseEnd stays where the constructor put it, so late arrivals
        // cannot stretch the gathering beyond its 15 s.
        _phaseStart = _world.Now();
    } else {
        Push(userId, "MatchingUsersSync", Record(player));
    }

    Sfs::Array valid;
    Sfs::Array invalid;
    for (const GenreRow& genre : _world.tables.genres) {
        (player.genreExp.contains(genre.id) ? valid : invalid).Add(genre.id);
    }
    return {{"success", "ok"}, {"genresValid", valid}, {"genresInvalid", invalid}, {"users", Roster()}};
}

Sfs::Object BattleRoom::UserSync(const std::string& userId, const Object&) {
    return {{"user", Record(PlayerOf(userId))}};
}

Sfs::Object BattleRoom::UsersSync(const std::string&, const Object&) {
    return {{"users", Roster()}};
}

}  // namespace Yoln::Servers
