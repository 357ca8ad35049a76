#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIHomeHeroContext = PlainContext<UiType::UIHomeHeroView>;

}  // namespace Yoln
