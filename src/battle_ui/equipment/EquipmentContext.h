#pragma once

#include <functional>

#include "net/records/UserVo.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

/// One pick of equipment from the `EquipmentsPool` of the player's hero.
struct EquipmentContext final : BaseContext {
    EquipmentContext(UserVoPtr player, std::function<void()> finished, int countDownSeconds)
        : BaseContext(UiType::UIEquipmentView),
          userVo(std::move(player)),
          selectEquipmentFinished(std::move(finished)),
          countDownSnd(countDownSeconds) {}

    UserVoPtr userVo;
    /// Run once the pick is made or the time is up.
    std::function<void()> selectEquipmentFinished;
    /// Seconds left when the screen opens.
    int countDownSnd;
    /// A pick has been sent: there is no further pick or refresh.
    bool Selected = false;
    int refreshCount = 1;  ///< allowed
    int refreshedCount = 0;
};

}  // namespace Yoln
