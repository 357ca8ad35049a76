#pragma once

#include "ui/screens/BaseContext.h"

namespace Yoln {

using RankingContext = PlainContext<UiType::UIRankingView>;

}  // namespace Yoln
