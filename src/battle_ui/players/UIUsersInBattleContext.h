#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using UIUsersInBattleContext = PlainContext<UiType::UIUsersInBattleView>;

}  // namespace Yoln
