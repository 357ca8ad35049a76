#pragma once

#include "core/R.h"
#include "net/records/UserVo.h"

namespace Yoln {

struct MatchPairing;

/// One duel of the turn, or two players without an opponent who share a line of the list.
struct BattleMatchPair {
    /// Orders the players: by hit points while they buy, and otherwise two by two as they fight. In the status `Ready`
    /// it rewrites the `Hp` of those who are out, so that they sort by their place.
    static MatchPairing GetMatchPair(std::vector<UserVoPtr> users, R::BattleStatus status);

    /// Whether the first goes before the second.
    static bool SortItemsByHp(const UserVoPtr& l, const UserVoPtr& r);
    static bool SortItemsByMatch(const BattleMatchPair& a, const BattleMatchPair& b);

    /// Works out `isEnd` and `MatchOrder` from the two sides.
    void UpState();

    int homeIndex = 0;  ///< the pair's number, in order of creation
    UserVoPtr A;        ///< on the left
    UserVoPtr D;        ///< on the right; may be null
    bool isEnd = false;
    int MatchOrder = 0;  ///< heavier pairs go first
};

struct MatchPairing {
    std::vector<UserVoPtr> users;
    std::vector<BattleMatchPair> pairs;  ///< empty unless the duels are being fought
};

}  // namespace Yoln
