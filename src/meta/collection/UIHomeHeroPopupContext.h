/*
 * Carries what the hero popup opens with: the widget it is placed by and the hero whose details
 * fill it.
 */
#pragma once

#include "core/Prelude.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

struct Hero;
class ToolTipObject;

struct UIHomeHeroPopupContext final : BaseContext {
    UIHomeHeroPopupContext(Ref<ToolTipObject> trigger, const Hero* hero)
        : BaseContext(UiType::UIHomeHeroPopupView), toolTip(trigger), heroData(hero) {}

    /// Either may be absent.
    Ref<ToolTipObject> toolTip;
    const Hero* heroData;
};

}  // namespace Yoln
