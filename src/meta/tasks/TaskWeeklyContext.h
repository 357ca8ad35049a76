#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using TaskWeeklyContext = PlainContext<UiType::UITaskChallengeView>;

}  // namespace Yoln
