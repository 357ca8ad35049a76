/*
 * Runs the part of a turn in which players earn, equip and shop. BeginTurn pays income, clears the
 * per-turn fields and restocks the offers that are not locked, then opens either the equipment
 * pick or the buying phase. Client requests pass through Customer, which turns away anyone who is
 * not playing, before they change the Player. Cards change hands in the CardStore; a paid refresh
 * and the free restock after a sell-out both end in its Stock.
 */
#include <ranges>

#include "servers/battle/BattleRoom.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr int kBaseIncome = 300;
constexpr int kMaxInterest = 100;
constexpr int kWinAward = 20;
constexpr int kLossAward = 30;
constexpr int kMaxAwardedStreak = 5;

const std::vector kEquipmentTurns{3, 6, 9};
constexpr std::size_t kOfferedEquipment = 3;
constexpr std::size_t kMaxEquipment = 3;

constexpr Duration kEquipmentTime = 20s;
constexpr Duration kBuyingTime = 35s;

}  // namespace

void BattleRoom::BeginTurn() {
    ++_turn;
    for (Player& player : _players) {
        player.income.reset();
        // Income has to come first: PayIncome reads the status and target of the last turn, which
        // the lines below replace.
        if (player.IsPlaying()) PayIncome(player);
        player.lastTarget = std::exchange(player.target, "");
        player.homeCourt = false;
        player.status.clear();
        player.boughtThisTurn.clear();
        // Locked offers are kept as they are, and the lock holds over further turns until the
        // player lifts it or Stock replaces the offers.
        if (!player.IsPlaying() || player.offersLocked) continue;

        auto cards = DrawOffers(player);
        // On the first turn the gift replaces the middle card, index 1 of three, so the number of
        // offers stays the same.
        if (const std::string gift = _mode.DealtTo(player, ExtraMode::GiftCard); _turn == 1 && !gift.empty()) {
            cards.at(cards.size() / 2) = &_world.tables.cards.Get(gift);
        }
        _store.Stock(player, cards);
    }
    PushToAll("AllUsersSync", {{"users", Roster()}});
    SetVariables({{"turn", _turn}});
    PicksEquipment() ? BeginEquipmentPick() : BeginBuying();
}

bool BattleRoom::PicksEquipment() const {
    return std::ranges::count(_world.settings.match.equipmentTurns.value_or(kEquipmentTurns), _turn) > 0;
}

// Interest is 10 for each full 100 held before the pay: 570 yields 50, while 1200 would yield 120
// and is capped at 100. The cap applies before the doubling, so a doubled interest can reach 200.
// Streaks count wins upwards and losses downwards from zero, so at most one award is paid: a
// streak of 3 earns 60, and one of -7 counts as five losses and earns 150.
void BattleRoom::PayIncome(Player& player) {
    const bool won = player.status == Player::kWon;
    const bool slewWerewolf = won && _mode.IsWerewolf(player.target);
    const bool doubled = slewWerewolf || (won && _mode.IsWerewolf(player.userId));
    const int interest = _turn == 1 ? 0 : std::min(player.money / 100 * 10, kMaxInterest) * (doubled ? 2 : 1);
    const int wonAward = kWinAward * std::clamp(player.streak, 0, kMaxAwardedStreak);
    const int lostAward = kLossAward * std::clamp(-player.streak, 0, kMaxAwardedStreak);

    player.money += kBaseIncome + interest + wonAward + lostAward;
    player.income = Object{{"base", kBaseIncome},
                           {"interest", interest},
                           {"wonAward", wonAward},
                           {"lostAward", lostAward},
                           {"turn", _turn}};
    if (doubled) player.income->Put("haveWerewolf", slewWerewolf ? 1 : 0);
}

void BattleRoom::BeginEquipmentPick() {
    for (Player* player : Survivors()) {
        player->equipmentPoolRefreshes = 0;
        // Someone who already wears three pieces is dealt nothing.
        if (player->fighter.equipment.size() < kMaxEquipment) DealEquipment(*player);
    }
    EnterPhase(Phase::Equipment, kEquipmentTime);
    for (Player* player : Survivors()) {
        if (player->isBot) EquipBest(*player);
    }
}

void BattleRoom::DealEquipment(Player& player) {
    const auto& worn = player.fighter.equipment;
    std::vector<const EquipmentRow*> usable;
    for (const EquipmentRow& row : _world.tables.equipment) {
        const bool isInPlay = row.genre.empty() || player.genreExp.contains(row.genre);
        if (isInPlay && std::ranges::count(worn, row.id) == 0) usable.push_back(&row);
    }
    // Each pick favours one star more than the last, and a refresh what was not on offer.
    const int star = static_cast<int>(worn.size()) + 1;
    // Shuffling before a stable sort leaves equally good rows in random order. With one piece worn
    // the target is two stars, so rows of one and three stars tie behind those of two. Pieces from
    // the current pool sort last but can return when too few others are left, which is why the
    // pool is cleared only after the sort.
    _world.random.Shuffle(usable);
    std::ranges::stable_sort(usable, {}, [&](const EquipmentRow* row) {
        return std::pair(std::ranges::count(player.equipmentPool, row->id), std::abs(row->star - star));
    });
    player.equipmentPool.clear();
    for (const EquipmentRow* row : usable | std::views::take(kOfferedEquipment))
        player.equipmentPool.push_back(row->id);
}

Sfs::Object BattleRoom::SelectEquipment(const std::string& userId, const Object& params) {
    Player& player = Customer(userId);
    const auto& id = params.Get<std::string>("equipmentId");
    Require(std::ranges::count(player.equipmentPool, id) > 0, "the equipment is not on offer");
    player.Equip(id);
    // The reply takes the last entry of the worn list, so it relies on a new piece being added at
    // the end.
    const auto worn = Record(player).Get<Object>("4").Get<Sfs::Array>("26");
    return {{"success", "ok"}, {"vo", worn.At(worn.size() - 1)}};
}

Sfs::Object BattleRoom::RefreshEquipmentPool(const std::string& userId, const Object&) {
    Player& player = Customer(userId);
    Require(!player.equipmentPool.empty() && player.equipmentPoolRefreshes == 0, "no refresh is left");
    ++player.equipmentPoolRefreshes;
    DealEquipment(player);
    return {{"success", "ok"}, {"pool", Sfs::Array::From(player.equipmentPool)}};
}

void BattleRoom::BeginBuying() {
    EnterPhase(Phase::Buying, kBuyingTime);
    for (Player* player : Survivors()) {
        // This also runs on turns without an equipment pick, for players who were dealt nothing.
        EquipBest(*player);
        if (player->isBot) AfterThinking(1s, 5s, [this, player] { PlayBotTurn(*player); });
    }
}

void BattleRoom::MarkReady(Player& player) {
    player.status = Player::kReady;
    PushToAll("UserReady", Record(player));
}

// Admits a player from the first turn on, in whatever phase the room is. Cards bought once the
// march has begun count from the next duel, since BeginMarch has already computed the current one.
Player& BattleRoom::Customer(const std::string& userId) {
    Player& player = PlayerOf(userId);
    Require(_turn > 0 && player.IsPlaying(), "the store is closed");
    return player;
}

void BattleRoom::Refresh(Player& player) {
    Require(player.money >= CardStore::kRefreshPrice, "not enough money");
    player.money -= CardStore::kRefreshPrice;
    player.deeds.push_back({TaskAction::RefreshStore});
    _store.Stock(player, DrawOffers(player));
}

// Returns true when the sale emptied the store. The new offers are then free: unlike Refresh, this
// path takes no money and records no refresh deed.
bool BattleRoom::Buy(Player& player, const std::string& offerId) {
    const CardRow& card = _store.Sell(player, offerId);
    if (card.quality == CardRow::kGold) {
        PushToAll("SomebodyBoughtAGoldCard", {{"userId", player.userId}, {"cardConfId", card.id}});
    }
    if (!std::ranges::all_of(player.offers, &Offer::sold)) return false;
    _store.Stock(player, DrawOffers(player));
    return true;
}

Sfs::Object BattleRoom::BuyCard(const std::string& userId, const Object& params) {
    Player& player = Customer(userId);
    const auto& offerId = params.Get<std::string>("cardId");
    // The sale has to precede the reply, which reads the player's new state and finds the card's
    // id at the end of boughtThisTurn; the cardId of the request is the id of the offer.
    const bool restocked = Buy(player, offerId);
    return {{"success", "ok"},
            {"cardId", offerId},
            {"user", Record(player)},
            {"refreshed", restocked},
            {"confId", player.boughtThisTurn.back()}};
}

Sfs::Object BattleRoom::RefreshCardPool(const std::string& userId, const Object&) {
    Player& player = Customer(userId);
    Refresh(player);
    return {{"success", "ok"}, {"user", Record(player)}};
}

Sfs::Object BattleRoom::LockCardPool(const std::string& userId, const Object& params) {
    Customer(userId).offersLocked = params.Get<bool>("lockIt");
    return {{"success", true}};
}

Sfs::Object BattleRoom::UserReady(const std::string& userId, const Object&) {
    Require(_phase == Phase::Buying, "it is not the buying phase");
    MarkReady(Customer(userId));
    return {{"success", true}};
}

}  // namespace Yoln::Servers
