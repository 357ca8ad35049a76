/*
 * Chooses whether a canvas scales by width or by height, and chooses again on every update.
 */
#include "ui/root/ModelFit.h"

#include "core/R.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"

namespace Yoln {

bool ModelFit::CurrentDisplayIsBaseWidth() {
    const Vec2 screen = Host::ScreenSize();
    return IsBaseWidth(screen.x, screen.y, RATIO_MIN);
}

void UICanvasFit::OnCreate() {
    _canvasScaler = Owner().GetOrAdd<CanvasScaler>();
    _canvasScaler->referenceResolution = R::Resolution;
    Update();
}

void UICanvasFit::Update() {
    // At 1080 by 2400 the ratio 2.22 reaches RATIO_MIN, so width decides; at 1080 by 1920 it is
    // 1.78 and height does.
    _canvasScaler->matchWidthOrHeight = ModelFit::CurrentDisplayIsBaseWidth() ? 0 : 1;
}

}  // namespace Yoln
