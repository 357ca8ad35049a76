/*
 * Places interface nodes over points of the world, looks up canvases and fades whole subtrees of
 * graphics. Nothing is kept between calls except the completion callback, which the fades of one
 * `DoFade` call share.
 */
#include "core/util/UIHelper.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Yoln::UIHelper {

Vec2 WorldPositionOnUI(Ref<Camera> worldCamera, Vec3 worldPosition, const Node& rtRoot, Ref<Camera> canvasCamera) {
    constexpr float kOffScreen = -2000;
    if (!worldCamera) return Vec2(kOffScreen);
    const Vec2 screenPoint = worldCamera->WorldToScreen(worldPosition);
    if (const Ref<Canvas> canvas = rtRoot.FindInParents<Canvas>()) return canvas->ScreenToLocal(rtRoot, screenPoint);
    // With no canvas above `rtRoot`, its own depth before `canvasCamera` stands in for the missing
    // one, so `canvasCamera` must not be null here.
    const float distance = canvasCamera->WorldToScreen(rtRoot.Position()).z;
    return rtRoot.ToLocal(canvasCamera->ScreenToWorld(Vec3(screenPoint, distance)));
}

Ref<Canvas> FindRootCanvas(Ref<Node> target, int tryCount) {
    // A `tryCount` of 0 looks at `target` alone, and a negative one at nothing.
    for (; target && tryCount >= 0; target = target->Parent(), --tryCount) {
        if (Canvas* canvas = target->TryGet<Canvas>()) return canvas;
    }
    return nullptr;
}

void DoFade(Node& target, float alpha, float duration, std::function<void(Node&)> finished) {
    const auto once = std::make_shared<decltype(finished)>(std::move(finished));
    const auto report = [once, node = Ref<Node>(target)] {
        // The shared callback is emptied before it runs, so the fades that complete later find
        // nothing left to call.
        if (const auto callback = std::exchange(*once, {}); callback && node) callback(*node);
    };
    for (const Ref<Graphic>& graphic : target.FindAllInChildren<Graphic>()) {
        Tweens::Kill(graphic);
        Tweens::Fade(*graphic, alpha, duration).OnComplete(report);
    }
}

void SetFade(Node& target, float alpha) {
    for (const Ref<Graphic>& graphic : target.FindAllInChildren<Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace Yoln::UIHelper
