#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIMailContext = PlainContext<UiType::UIMailView>;

}  // namespace Yoln
