/*
 * Slides and fades an item against a short-lived copy of itself, both over the same 0.2 seconds.
 */
#include "meta/collection/ChangeAnimation.h"

#include "battle/effects/AutoDestroy.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace Yoln {

void PlayChangeAnimation(Node& item, Vec3 exit, Vec3 entrance, Vec3 place) {
    constexpr float kSeconds = 0.2f;
    constexpr float kFaintest = 0.5f;
    // Added before copying, because the copy needs a group of its own to fade.
    auto& group = item.GetOrAdd<CanvasGroup>();
    // An earlier step may still be running; stopped here, it cannot pull the item away from the
    // new `entrance`.
    Tweens::Kill(item);
    Tweens::Kill(group);

    Node& leaving = Instantiate(item, item.Parent());
    Tweens::MoveLocal(leaving, exit, kSeconds).SetEase(Ease::Linear);
    Tweens::Fade(leaving.Get<CanvasGroup>(), kFaintest, kSeconds);
    AutoDestroy::After(kSeconds, leaving);

    item.SetLocalPosition(entrance);
    group.SetAlpha(kFaintest);
    Tweens::MoveLocal(item, place, kSeconds).SetEase(Ease::Linear);
    Tweens::Fade(group, 1, kSeconds);
}

}  // namespace Yoln
