#pragma once

#include <functional>
#include <string>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// The question of the yes/no dialog. Each action, if set, runs before the dialog closes.
struct UIConfirmExitContext final : BaseContext {
    UIConfirmExitContext(std::string question, std::string icon, std::function<void()> yes,
                         std::function<void()> no = {})
        : BaseContext(UiType::UIConfirmView),
          title(std::move(question)),
          titleIcon(std::move(icon)),
          OnYes(std::move(yes)),
          OnNo(std::move(no)) {}
    UIConfirmExitContext(std::function<void()> yes, std::function<void()> no)
        : UIConfirmExitContext({}, {}, std::move(yes), std::move(no)) {}

    /// Empty asks whether to leave the room.
    std::string title;
    /// A web address, a sprite of the atlas "UI", or empty for no picture.
    std::string titleIcon;
    std::function<void()> OnYes;
    std::function<void()> OnNo;
};

}  // namespace Yoln
