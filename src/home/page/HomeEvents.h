#pragma once

#include "core/events/Event.h"

namespace Yoln {

/// Screens that open over the home battle page send false when they enter and true when they leave.
inline constexpr Event<bool> evtUIHomeBattleView{"UIHomeBattleView"};

}  // namespace Yoln
