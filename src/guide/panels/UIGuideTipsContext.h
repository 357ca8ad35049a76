#pragma once

#include <functional>
#include <string>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// One tip of the tutorial. `GuideMgr::ShowTip` opens it together with its voice.
struct UIGuideTipsContext final : BaseContext {
    UIGuideTipsContext(std::string contentText, std::function<void()> clickAction)
        : BaseContext(UiType::UIGuideTipsView),
          ContentText(std::move(contentText)),
          ClickAction(std::move(clickAction)) {}

    std::string ContentText;
    /// Runs on every tap, anywhere; the tip does not close by itself. May be empty.
    std::function<void()> ClickAction;
};

}  // namespace Yoln
