#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIHomeCardContext = PlainContext<UiType::UIHomeCardView>;

}  // namespace Yoln
