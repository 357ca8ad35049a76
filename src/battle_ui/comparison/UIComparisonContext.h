/*
 * Carries one flag to the comparison screen, which opens without rows when it is set.
 */
#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIComparisonContext final : BaseContext {
    explicit UIComparisonContext(bool newTurn) : BaseContext(UiType::UIComparisonView), NewTurn(newTurn) {}

    bool NewTurn;
};

}  // namespace Yoln
