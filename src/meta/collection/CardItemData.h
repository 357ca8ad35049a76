#pragma once

#include <string>

#include "core/config/records/Card.h"
#include "net/account/DataMgr.h"

namespace Yoln {

/// A card of the collection at one of its levels.
struct CardItemData {
    static constexpr int kHighestLevel = 6;

    CardItemData(const Card& card, const HomeSkillVO& record);

    /// The order within a group of the collection.
    static bool sortCardItemData(const CardItemData& a, const CardItemData& b);

    /// With the values of the record's level.
    Card conf;
    HomeSkillVO SkillVo;
    bool canUpgrade;
};

/// `curr`'s description at `star`, with each number that differs in `next` followed by its new value.
std::string MergeDesc(const Card& curr, const Card& next, int star);
/// `curr` as it stands unless both texts hold as many numbers.
std::string MergeNumbers(const std::string& curr, const std::string& next);

}  // namespace Yoln
