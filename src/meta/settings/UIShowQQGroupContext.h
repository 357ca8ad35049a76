/*
 * Opens the group's QR page, with an optional callback that the view runs on exit.
 */
#pragma once

#include <functional>

#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIShowQQGroupContext final : BaseContext {
    explicit UIShowQQGroupContext(std::function<void()> onClose = {})
        : BaseContext(UiType::UIShowQQGroupView), OnClose(std::move(onClose)) {}

    std::function<void()> OnClose;
};

}  // namespace Yoln
