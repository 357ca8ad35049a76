#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIUserInfoContext = PlainContext<UiType::UIUserInfoView>;

}  // namespace Yoln
