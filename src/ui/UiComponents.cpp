/*
 * Registers the shared screens, the canvas and blur helpers and the common widgets with one call.
 * Two of the types come from headers with other names: BaseViewCtrl from AnimateView.h and
 * UICanvasFit from ModelFit.h.
 */
#include "ui/UiComponents.h"

#include "ui/blur/URPGlassComponent.h"
#include "ui/dialogs/UIBulletinView.h"
#include "ui/dialogs/UIConfirmView.h"
#include "ui/root/ModelFit.h"
#include "ui/screens/AnimateView.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/DataHolders.h"
#include "ui/widgets/DuanweiAnim.h"
#include "ui/widgets/ImageMirror.h"
#include "ui/widgets/LoopAnimations.h"
#include "ui/widgets/ToolTipObject.h"
#include "ui/widgets/UICountDown.h"
#include "ui/widgets/UVImage.h"

namespace Yoln {

// Has to run before a template that names one of these types is loaded.
void RegisterUiComponents() {
    RegisterComponents<AnimateView, BaseViewCtrl, UIBulletinView, UIConfirmView>();
    RegisterComponents<Toptip, ToptipManager, UICanvasFit, URPGlassComponent>();
    RegisterComponents<BreathTextComponent, ButtonObject, DuanweiAnim, FirePointComponent, ImageAnimation, ImageMirror,
                       ImageSwitch, InitializedPosition, PkAnimationComponent, RectTransformRotate,
                       TextureSheetAnimation, ToolTipObject, UICountDown, UVImage>();
}

}  // namespace Yoln
