#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIFAQContext = PlainContext<UiType::UIFAQView>;

}  // namespace Yoln
