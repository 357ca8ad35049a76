#pragma once

#include "net/records/UserVo.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIStatViewContext final : BaseContext {
    explicit UIStatViewContext(std::vector<UserVoPtr> players)
        : BaseContext(UiType::UIStatView), users(std::move(players)) {}

    /// The screen leaves out the mirror players among them.
    std::vector<UserVoPtr> users;
};

}  // namespace Yoln
