#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

struct ItemVO;

/// Something that the shop sells for coupons.
struct Shop final : ConfigRecord {
    static constexpr const char* VipMonthCard = "8";
    static constexpr const char* VipYearCard = "9";

    std::string value;   ///< separated by '/'
    std::string reward;  ///< "item:count", separated by '@'
    int cost = 0;

    static ProtoSchema<Shop> Schema();

    std::string Name() const;

    /// Both answer nothing past the end.
    std::optional<std::string> GetValue(int index) const;
    std::optional<ItemVO> GetReward(int index) const;

    std::optional<std::string> Value1() const { return GetValue(0); }
    std::optional<std::string> Value2() const { return GetValue(1); }
    std::optional<ItemVO> Reward1() const;
    std::optional<ItemVO> Reward2() const;

    /// Buys this VIP card. On success it opens the reward popup and calls back.
    void BuyVipItem(std::function<void(const Shop&)> onPayEnd) const;
};

struct ShopConst final : IConfigXMLConst<Shop> {
    ShopConst() : IConfigXMLConst("ShopConst", {"shop.xml"}) {}
};

}  // namespace Yoln
