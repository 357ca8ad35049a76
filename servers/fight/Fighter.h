#pragma once

#include <map>
#include <string>
#include <vector>

#include "sfs/Value.h"

namespace Yoln::Servers {

struct Tables;

/// Levels by the id of a genre, buff or mark.
using Levels = std::map<std::string, int>;

struct OwnedCard {
    std::string id;
    int star = 1;   ///< copies bought in this match
    int level = 1;  ///< from the account, 1 to 6
};

/// A hero and all that its player has gathered for it. The ids must name rows of the tables.
struct Fighter {
    std::string id;      ///< the hero's id in this match, which the actions name
    std::string heroId;  ///< its row
    int star = 1;        ///< from the account, 1 to 4
    int level = 1;       ///< in this match; the tables are balanced for 1 plus the sum of the genres' levels
    std::vector<OwnedCard> cards;
    Levels genres;
    std::vector<std::string> equipment;
    Levels marks;  ///< those that last the match, as the last `Duel` left them
};

/// The hero's record for the client as it stands before a fight, with its lasting bonuses counted in. It is complete
/// but for the equipment on offer (key "27").
Sfs::Object HeroRecord(const Tables& tables, const Fighter& fighter);

}  // namespace Yoln::Servers
