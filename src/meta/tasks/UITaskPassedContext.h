#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UITaskPassedContext = PlainContext<UiType::UITaskPassedView>;

}  // namespace Yoln
