#pragma once

#include <functional>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// The offer of the paid season pass.
struct UIBuyPassContext final : BaseContext {
    explicit UIBuyPassContext(std::function<void()> answered = {})
        : BaseContext(UiType::UIBuyPassView), onBuyEnd(std::move(answered)) {}

    /// Runs when the purchase request has been answered.
    std::function<void()> onBuyEnd;
};

}  // namespace Yoln
