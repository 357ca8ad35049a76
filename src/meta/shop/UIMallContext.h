#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIMallContext = PlainContext<UiType::UIMallView>;

}  // namespace Yoln
