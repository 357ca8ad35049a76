/*
 * Registers the tutorial's component types in one call, which must come before a template that
 * names them is built.
 */
#include "guide/GuideComponents.h"

#include "guide/panels/GuideFrameBreathComponent.h"
#include "guide/panels/GuideTipArrowComponent.h"
#include "guide/panels/UIGuideDesView.h"
#include "guide/panels/UIGuideTipsView.h"

namespace Yoln {

void RegisterGuideComponents() {
    RegisterComponents<GuideFrameBreathComponent, GuideTipArrowComponent, UIGuideDesView, UIGuideTipsView>();
}

}  // namespace Yoln
