#pragma once

#include <functional>
#include <string>

#include "ui/screens/BaseContext.h"

namespace Yoln {

/// One illustrated lesson of the tutorial.
struct UIGuideDesContext final : BaseContext {
    UIGuideDesContext(std::string title, std::string picture, std::function<void()> knownAction)
        : BaseContext(UiType::UIGuideDesView),
          DesTitle(std::move(title)),
          DesTexture2D(std::move(picture)),
          KnownAction(std::move(knownAction)) {}

    std::string DesTitle;
    /// The name of a picture in "Textures/Guide/".
    std::string DesTexture2D;
    /// Runs after the player has acknowledged the lesson and it has closed. May be empty.
    std::function<void()> KnownAction;
};

}  // namespace Yoln
