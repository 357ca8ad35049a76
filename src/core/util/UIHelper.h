#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln::UIHelper {

/// The point of `rtRoot`, seen through `canvasCamera`, that covers a point of the world. Far off screen when there is
/// no world camera.
Vec2 WorldPositionOnUI(Ref<Camera> worldCamera, Vec3 worldPosition, const Node& rtRoot, Ref<Camera> canvasCamera);

/// The canvas on `target`, or on the nearest of its `tryCount` ancestors that has one.
Ref<Canvas> FindRootCanvas(Ref<Node> target, int tryCount);

/// Fades every active graphic on and under `target`, in place of their running tweens. `finished` is called once, and
/// not at all when there is no graphic.
void DoFade(Node& target, float alpha, float duration, std::function<void(Node&)> finished = {});
void SetFade(Node& target, float alpha);

}  // namespace Yoln::UIHelper
