#pragma once

#include "net/records/UserVo.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIStoreContext final : BaseContext {
    explicit UIStoreContext(UserVoPtr user) : BaseContext(UiType::UIStoreView), MyUser(std::move(user)) {}

    /// The match's own record of the local player, which the store changes.
    UserVoPtr MyUser;
};

}  // namespace Yoln
