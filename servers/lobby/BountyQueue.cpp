/*
 * Gathers people and bots in a queue and starts a bounty match once eight seats are taken. `Join`
 * checks a person and appends them; `Update` then moves the queue on a step at a time, adding or
 * removing a bot. `_nextStep` paces these steps, and an arrival sets it anew. The stake is only
 * charged when the match starts.
 */
#include "servers/lobby/BountyQueue.h"

#include "servers/accounts/Inventory.h"
#include "servers/accounts/Progress.h"
#include "servers/common/Refused.h"
#include "servers/tables/Queries.h"

namespace Yoln::Servers {
namespace {

constexpr int kSeats = 8;
constexpr std::chrono::hours kOpens{19};
constexpr std::chrono::hours kCloses{21};
constexpr Duration kStepTime = 600ms;
/// The chance, at each step, that a bot changes its mind instead of another arriving.
constexpr double kLeaveChance = 0.1;

}  // namespace

// A user who is already queued gets the list back without any checks. The reference is to the live
// queue, which later calls change.
const std::vector<Entrant>& BountyQueue::Join(const std::string& userId) {
    if (IsQueued(userId)) return _queue;
    // At half past eight in the evening this is 73800 s, between 68400 and 75600; both ends count
    // as open.
    const std::chrono::seconds timeOfDay(_world.NowSeconds() - _world.DayStart());
    const Entrant entrant = Entrant::OfAccount(_world, userId);
    Require(timeOfDay >= kOpens && timeOfDay <= kCloses, "the bounty mode is closed");
    Require(HasFeature(_world.tables, _world.accounts.Find(userId).value(), Feature::kBounty), "not unlocked");
    Require(CanPay(entrant), "not enough gold");
    Require(std::ssize(_queue) < kSeats, "the queue is full");
    Add(entrant);
    return _queue;
}

void BountyQueue::Leave(const std::string& userId) {
    if (!IsQueued(userId)) return;
    // Callers may pass the id held by the queue's own entry, so `userId` must not be read after
    // the erase.
    const Sfs::Object news{{"userId", userId}};
    _queue.erase(std::ranges::find(_queue, userId, &Entrant::userId));
    for (const Entrant& waiting : _queue) _lobby.Push(waiting.userId, "AnyBodyLeaveTheBounty", news);
    if (std::ranges::all_of(_queue, &Entrant::isBot)) _queue.clear();
}

void BountyQueue::Update() {
    if (_queue.empty() || _world.Now() < _nextStep) return;
    // `Add` has moved `_nextStep` on, so a full queue still waits 600 ms before it starts.
    if (std::ssize(_queue) == kSeats) return StartMatch();
    _nextStep = _world.Now() + kStepTime;
    // Only the newest entry can drop out, and only if it is a bot.
    if (_queue.back().isBot && _world.random.Chance(kLeaveChance)) return Leave(_queue.back().userId);
    Add(Entrant::NewBot(_world, _queue));
}

bool BountyQueue::IsQueued(const std::string& userId) const {
    return std::ranges::count(_queue, userId, &Entrant::userId) > 0;
}

bool BountyQueue::CanPay(const Entrant& entrant) const {
    return entrant.isBot || _world.accounts.Find(entrant.userId).value().gold >= kBountyStake;
}

void BountyQueue::Add(const Entrant& entrant) {
    for (const Entrant& waiting : _queue) _lobby.Push(waiting.userId, "AnyBodyJoinTheBounty", entrant.ToWire());
    _queue.push_back(entrant);
    _nextStep = _world.Now() + kStepTime;
}

void BountyQueue::StartMatch() {
    // Gold can be spent while waiting.
    const auto shortOfGold = std::ranges::find_if_not(_queue, [this](const Entrant& each) { return CanPay(each); });
    // Drops one person per call; the queue must fill up again before the next attempt.
    if (shortOfGold != _queue.end()) {
        _lobby.Push(shortOfGold->userId, "CancelMatch", {{"userId", shortOfGold->userId}});
        return Leave(shortOfGold->userId);
    }
    const auto& room = _battles.StartMatch({MatchKind::Bounty, RoomTypeOfSize(_world.tables, kSeats).id, _queue});
    for (const Entrant& entrant : std::exchange(_queue, {})) {
        if (entrant.isBot) continue;
        _world.accounts.Update(entrant.userId, [](Account& account) {
            Charge(account, {ItemId::kGold, kBountyStake});
        });
        _lobby.Push(entrant.userId, "Matched", _battles.Directions(room));
    }
}

}  // namespace Yoln::Servers
