#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/account/ItemVO.h"

namespace Yoln {

/// One of the shop's rotating slots, which sells fragments of a card or hero for gold.
struct MallCardVO {
    MallCardVO() = default;
    explicit MallCardVO(std::string_view str) { ParseFromString(str); }

    std::string pos;
    std::string id;
    int num = 0;
    int price = 0;
    int status = 0;

    /// From "pos:id:num:price:status". False for any other text, which changes nothing.
    bool ParseFromString(std::string_view str);
    std::string ToString() const;

    bool IsCard() const { return IsCardId(id); }
    bool Received() const { return status == 1; }
};

/// The account's state in the shop.
struct MallVO {
    /// The n-th paid refresh of the slots costs n times this.
    static constexpr int kRefreshPrice = 2000;

    /// The gold that the `refresh`-th paid refresh costs, from 1; wide enough for any count read.
    static constexpr std::int64_t RefreshPrice(int refresh) { return std::int64_t{kRefreshPrice} * refresh; }

    std::string id;
    std::string user_id;
    std::int64_t refresh_at = 0;  ///< server seconds
    int refresh_card_num = 0;     ///< paid refreshes so far
    int buy_one_bt = 0;           ///< one-ticket packs bought
    int buy_three_bt = 0;         ///< three-ticket packs bought
    std::int64_t pass_expire_at = 0;
    int pass_status = 0;                      ///< 1 once today's gold-pass reward is claimed
    std::vector<MallCardVO> card_list;        ///< the server's "card_shop"
    std::vector<std::string> Purchased_list;  ///< the server's "purchased_dic": shop ids bought at least once
};

using MallVOPtr = std::shared_ptr<MallVO>;

}  // namespace Yoln
