#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using EarnContext = PlainContext<UiType::UIEarnView>;

}  // namespace Yoln
