#pragma once

#include <functional>

#include "net/account/HomeBoxInfoVO.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

/// A price to confirm.
struct UICostPopContext final : BaseContext {
    /// Box texts that stand for a service instead of an item.
    static constexpr const char* kRefreshMall = "refreshMall";
    static constexpr const char* kRefreshTask = "refreshTask";

    UICostPopContext(ItemVO cost, HomeBoxInfoVO buy, std::function<void()> confirmed = {})
        : BaseContext(UiType::UICostPopView),
          costItem(std::move(cost)),
          buyItem(std::move(buy)),
          onConfirm(std::move(confirmed)) {}

    /// A count of 0 or less is free.
    ItemVO costItem;
    /// Its first item decides the popup's form, and `last_time` is the end of the offer.
    HomeBoxInfoVO buyItem;
    /// Runs after the popup has closed, if the player can pay.
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

}  // namespace Yoln
