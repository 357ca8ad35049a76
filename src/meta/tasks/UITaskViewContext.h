#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UITaskViewContext = PlainContext<UiType::UITaskView>;

}  // namespace Yoln
