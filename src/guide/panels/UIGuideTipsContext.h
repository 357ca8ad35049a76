#pragma once

#include <functional>
#include <string>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// One tip of the tutorial. `GuideMgr::ShowTip` opens it together with its voice.
struct UIGuideTipsContext final : BaseContext {
    UIGuideTipsContext(std::string contentText, std::function<void()> clickAction, bool passTapOn = false)
        : BaseContext(UiType::UIGuideTipsView),
          ContentText(std::move(contentText)),
          ClickAction(std::move(clickAction)),
          PassTapOn(passTapOn) {}

    std::string ContentText;
    /// Runs on every tap, anywhere; the tip does not close by itself. May be empty.
    std::function<void()> ClickAction;
    /// After the action, the tap goes on to the control under it, as if the tip had not been there. For a tip that
    /// asks for a tap on a control and closes itself, so that the tap that it asks for is not lost on the tip.
    bool PassTapOn = false;
};

}  // namespace Yoln
