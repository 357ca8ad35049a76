/*
 * Carries only a view type, the home battle page's unless another is passed.
 */
#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIHomeBattleContext final : BaseContext {
    explicit UIHomeBattleContext(UiType viewType = UiType::UIHomeBattleView) : BaseContext(viewType) {}
};

}  // namespace Yoln
