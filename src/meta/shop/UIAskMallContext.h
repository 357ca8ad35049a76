#pragma once

#include <functional>
#include <string>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// The offer that opens when the player holds too little of something.
struct UIAskMallContext final : BaseContext {
    enum class Section { Gold, ChestTickets, CardPicks, VipCards };

    explicit UIAskMallContext(Section askType) : BaseContext(UiType::UIAskMallView), AskType(askType) {}

    Section AskType;
    /// The give-up button's label and the line under it; empty for the defaults.
    std::string btnName;
    std::string btnDesc;
    std::function<void()> onCancel;
};

}  // namespace Yoln
