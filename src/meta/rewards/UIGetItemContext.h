#pragma once

#include <functional>
#include <utility>

#include "net/account/ItemVO.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

/// Why the reward popup is shown.
enum class GetItemFromType {
    Mall_Buy,
    Mall_3000,  ///< the gold pass has been bought
    Mall_500,   ///< the gold pass's daily gold
    TaskMainLineReward,
    TaskReward,
    MailReward,
    BountyGold,
};

/// What the reward popup announces.
struct UIGetItemContext final : BaseContext {
    explicit UIGetItemContext(ItemVO received = {}, GetItemFromType why = GetItemFromType::Mall_Buy,
                              std::function<void()> afterwards = {})
        : BaseContext(UiType::UIGetItemView),
          item(std::move(received)),
          fromType(why),
          postGet(std::move(afterwards)) {}

    /// An item, fragments of a hero or card, or "VIP_" and a shop id.
    ItemVO item;
    GetItemFromType fromType;
    /// Runs, if set, after the popup's own button has closed it.
    std::function<void()> postGet;
};

}  // namespace Yoln
