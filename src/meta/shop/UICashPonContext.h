#pragma once

#include <functional>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// A price in money, to be paid with coupons.
struct UICashPonContext final : BaseContext {
    UICashPonContext(int cost, std::function<void()> paid)
        : BaseContext(UiType::UICashPonView), costMoney(cost), onPay(std::move(paid)) {}

    int costMoney;
    std::function<void()> onPay;
    /// Each that is set runs, in this order, when the popup is dismissed without paying.
    std::function<void()> onClose;
    std::function<void()> onCancel;
};

}  // namespace Yoln
