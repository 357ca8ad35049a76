#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UISettingContext = PlainContext<UiType::UISettingView>;

}  // namespace Yoln
