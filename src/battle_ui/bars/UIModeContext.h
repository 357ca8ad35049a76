#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIModeContext = PlainContext<UiType::UIModeView>;

}  // namespace Yoln
