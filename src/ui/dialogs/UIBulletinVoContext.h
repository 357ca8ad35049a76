/*
 * Carries the notices and an optional follow-up action to the bulletin screen, which copies the
 * list on entry and reads the action when it closes.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/notices/BulletinMgr.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIBulletinVoContext final : BaseContext {
    UIBulletinVoContext(std::vector<BulletinVo> bulletins, std::function<void()> closedAction)
        : BaseContext(UiType::UIBulletinView),
          BulletinsList(std::move(bulletins)),
          ClosedAction(std::move(closedAction)) {}

    std::vector<BulletinVo> BulletinsList;
    /// Runs after the last page has been dismissed.
    std::function<void()> ClosedAction;
};

}  // namespace Yoln
