#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UISettingInBattleContext = PlainContext<UiType::UISettingInBattleView>;

}  // namespace Yoln
