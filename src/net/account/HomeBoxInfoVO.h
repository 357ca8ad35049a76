#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "net/account/Collection.h"
#include "net/account/ItemVO.h"

namespace Yoln {

/// One entry of a chest: an item, or fragments of a hero or card.
using BoxItem = std::variant<ItemVO, HomeHeroVO, HomeSkillVO>;

/// Any entry as its id and count.
ItemVO ToItem(const BoxItem& entry);

/// The account's chest with its tickets, or the contents of a reward.
struct HomeBoxInfoVO {
    static constexpr int kMostTickets = 3;

    HomeBoxInfoVO() = default;
    /// From a box text such as "I3:100,h6,c43:5|a1,q": the items and then, optionally, the draws.
    explicit HomeBoxInfoVO(std::string lastIn);

    int num = 0;                 ///< tickets held
    std::int64_t last_time = 0;  ///< server seconds at which the ticket timer started; 0 when none runs
    std::int64_t cold = 0;       ///< seconds that a ticket takes
    std::string last_in;         ///< a box text that has not been parsed yet
    std::vector<BoxItem> boxItems;
    std::vector<std::string> boxDraws;  ///< the upgrades that opening it reveals, one to a tap

    /// Moves `last_in` into the two lists. A record from the server or from a box text has been parsed already.
    void Parse();

    bool HaveItemInBox() const { return !boxItems.empty(); }
    bool IsBoxDraws() const { return !boxDraws.empty(); }
    /// When the next ticket is due; 0 when all are held and no timer runs.
    std::int64_t NextFullStampSeconds() const { return num < kMostTickets || last_time != 0 ? last_time + cold : 0; }
};

using HomeBoxInfoVOPtr = std::shared_ptr<HomeBoxInfoVO>;

}  // namespace Yoln
