/*
 * Holds the parts and the state of one toast, which ToptipManager places, animates and returns to
 * its pool.
 */
#include "ui/toasts/Toptip.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

void Toptip::Describe(Fields<Toptip>& fields) {
    fields.Add("label", &Toptip::label)
        .Add("label2", &Toptip::label2)
        .Add("icon1", &Toptip::icon1)
        .Add("icon2", &Toptip::icon2)
        .Add("winsIcon", &Toptip::winsIcon);
}

void Toptip::OnCreate() {
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    // Read before the manager first moves the toast; shows in battle start from here.
    home = Owner().AnchoredPosition();
}

void Toptip::Show() const {
    // Calls a copy, so the handler may replace OnShowAction while it runs.
    if (const ShowAction action = OnShowAction) action(TagData);
}

void Toptip::StopAnimations() {
    Tweens::Kill(canvasGroup);
    Tweens::Kill(Owner(), Tweened::Position);
    leaving = false;
}

}  // namespace Yoln
