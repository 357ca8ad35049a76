#include "servers/battle/TutorialRoom.h"

#include "servers/common/Refused.h"
#include "servers/tables/Queries.h"

namespace Yoln::Servers {
namespace {

/// Of the room type that lends its genres.
constexpr int kGenres = 6;
constexpr const char* kPupilHero = "h1";
constexpr const char* kOpponentHero = "h2";

constexpr int kPurpleTurn = 1;
constexpr int kGoldTurn = 2;
/// It has a single genre, so the first copy takes the hero to level 2 exactly, which the client's script waits for.
constexpr const char* kPurpleCard = "c5";
constexpr const char* kGoldCard = "c43";
/// Where the client's pointer stands.
constexpr std::size_t kPurpleSlot = 2;
constexpr std::size_t kGoldSlot = 1;

constexpr int kStartingMoney = 900;
/// Whatever the player buys on the side, the gold card stays within reach.
constexpr int kLeastMoney = 2 * CardStore::kPrices.back();

constexpr Duration kJoinTime = 1min;
/// The client asks for the fight just before it buys the gold card, which must still count.
constexpr Duration kFightDelay = 1s;

MatchPlan Plan(World& world, const Entrant& pupil) {
    const RoomTypeRow& type = RoomTypeOfSize(world.tables, kGenres);
    return {.kind = MatchKind::Tutorial,
            .roomType = type.id,
            .entrants = {pupil, Entrant::NewBot(world, {pupil})},
            .genres = type.genres};
}

}  // namespace

TutorialRoom::TutorialRoom(World& world, std::string name, const Entrant& pupil)
    : BattleRoom(world, std::move(name), Plan(world, pupil)), _joinBy(world.Now() + kJoinTime) {
    On("Cmd_GuideCmd", &TutorialRoom::GuideCmd);
    _players.front().money = kStartingMoney;
    GiveHero(_players.front(), kPupilHero);
    GiveHero(_players.back(), kOpponentHero);
    BeginTurn();
}

void TutorialRoom::Update() {
    BattleRoom::Update();
    Player& pupil = _players.front();
    pupil.money = std::max(pupil.money, kLeastMoney);
    if (Turn() <= kGoldTurn || std::exchange(_rewarded, true)) return;
    // Its notice would hang over the end screens.
    pupil.income.reset();
    _world.accounts.Update(pupil.userId, [&](Account& account) { pupil.earnings = SettleTutorial(_world, account); });
}

bool TutorialRoom::IsAbandoned() const {
    const Player& pupil = _players.front();
    return !IsPresent(pupil.userId) && (pupil.arrived || _world.Now() >= _joinBy);
}

bool TutorialRoom::IsPhaseOver() const {
    if (CurrentPhase() != Phase::Buying) return BattleRoom::IsPhaseOver();
    return _startedTurn == Turn() && _world.Now() >= _fightTime;
}

std::vector<const CardRow*> TutorialRoom::DrawOffers(const Player& player) {
    std::vector<const CardRow*> blue = _store.Cards();
    std::erase_if(blue, [](const CardRow* card) { return card->quality != CardRow::kBlue; });
    std::vector<const CardRow*> offers = _world.random.Sample(blue, CardStore::kOffers);
    if (player.isBot) return offers;

    if (Turn() == kPurpleTurn && _promise == Promise::Purple)
        offers.at(kPurpleSlot) = &_world.tables.cards.Get(kPurpleCard);
    if (Turn() == kGoldTurn && _promise == Promise::Gold) offers.at(kGoldSlot) = &_world.tables.cards.Get(kGoldCard);
    // The client refreshes once by itself; the gold card is to come from the player's own press.
    if (_promise == Promise::GoldAfterThis) _promise = Promise::Gold;
    return offers;
}

Sfs::Object TutorialRoom::GuideCmd(const std::string&, const Object& params) {
    const auto& command = params.Get<std::string>("cmd");
    if (command == "startATurn") {
        if (Turn() <= kGoldTurn && std::exchange(_startedTurn, Turn()) != Turn())
            _fightTime = _world.Now() + kFightDelay;
    } else if (command == "refreshPurpleCard") {
        _promise = std::max(_promise, Promise::Purple);
    } else if (command == "refreshGoldCard") {
        if (Turn() == kGoldTurn) _promise = std::max(_promise, Promise::GoldAfterThis);
    } else {
        Require(command == "changeFirstCard", "no such tutorial command");
    }
    return {{"success", true}};
}

}  // namespace Yoln::Servers
