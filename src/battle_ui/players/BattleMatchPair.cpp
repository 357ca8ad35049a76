/*
 * Works out the order of the player list and, during a battle, which players face each other.
 * GetMatchPair keeps the given order while matching, sorts by hit points in Ready, and otherwise
 * lets PairUp join players by Target and flattens the pairs into a list. UpState weighs a pair as
 * it is made, and SortItemsByMatch uses that weight.
 */
#include "battle_ui/players/BattleMatchPair.h"

#include <algorithm>

namespace Yoln {

namespace {

constexpr int kHpPerPlace = -10;
constexpr int kMissingSideWeight = -10;

std::vector<BattleMatchPair> PairUp(const std::vector<UserVoPtr>& users) {
    std::vector<BattleMatchPair> pairs;
    const auto makePair = [&pairs](UserVoPtr left, UserVoPtr right) {
        BattleMatchPair pair{static_cast<int>(pairs.size()), std::move(left), std::move(right)};
        pair.UpState();
        return pair;
    };

    std::optional<BattleMatchPair> pending;
    for (std::vector<UserVoPtr> unpaired = users; !unpaired.empty();) {
        const UserVoPtr user = unpaired.front();
        unpaired.erase(unpaired.begin());
        const auto target = std::ranges::find(users, user->Target, &UserVo::UserId);
        if (target != users.end()) {
            pairs.push_back(user->InLeft() ? makePair(user, *target) : makePair(*target, user));
            std::erase(unpaired, *target);
        } else if (pending) {
            // UpState is not run again, so the line keeps isEnd and the weight of a lone player, 1
            // - 10 = -9 if still fighting. Pairs made with both sides weigh 0 to 2 and so sort
            // ahead of it.
            pending->D = user;
            pairs.push_back(*std::exchange(pending, std::nullopt));
        } else {
            pending = makePair(user, nullptr);
        }
    }
    if (pending) pairs.push_back(*pending);
    return pairs;
}

}  // namespace

MatchPairing BattleMatchPair::GetMatchPair(std::vector<UserVoPtr> users, R::BattleStatus status) {
    if (status == R::BattleStatus::Matching) return {std::move(users), {}};
    if (status == R::BattleStatus::Ready) {
        for (const UserVoPtr& user : users) {
            // Order 2 gives -20 and order 5 gives -50, so the better place sorts higher. The
            // vector is a copy but the records are shared, so their other holders see the new Hp
            // too.
            if (user->Dead()) user->Hp = kHpPerPlace * user->Order;
        }
        std::ranges::stable_sort(users, SortItemsByHp);
        return {std::move(users), {}};
    }

    MatchPairing pairing{{}, PairUp(users)};
    if (status == R::BattleStatus::GoFighting) std::ranges::stable_sort(pairing.pairs, SortItemsByMatch);
    for (const BattleMatchPair& pair : pairing.pairs) {
        // PairUp always fills A; only D can be null.
        pairing.users.push_back(pair.A);
        if (pair.D) pairing.users.push_back(pair.D);
    }
    if (status != R::BattleStatus::Battle) pairing.pairs.clear();
    return pairing;
}

bool BattleMatchPair::SortItemsByHp(const UserVoPtr& l, const UserVoPtr& r) {
    return l->Hp == r->Hp ? l->Order < r->Order : l->Hp > r->Hp;
}

bool BattleMatchPair::SortItemsByMatch(const BattleMatchPair& a, const BattleMatchPair& b) {
    return a.MatchOrder == b.MatchOrder ? a.homeIndex < b.homeIndex : a.MatchOrder > b.MatchOrder;
}

// Adds to MatchOrder rather than setting it, so a second call on the same pair would count both
// sides twice.
void BattleMatchPair::UpState() {
    for (const UserVoPtr& side : {A, D}) {
        if (!side) {
            MatchOrder += kMissingSideWeight;
            isEnd = true;
        } else if (side->Dead() || (side->heroVo && side->heroVo->Done())) {
            isEnd = true;
        } else {
            ++MatchOrder;
        }
    }
}

}  // namespace Yoln
