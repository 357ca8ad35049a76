#pragma once

#include "core/util/UIHelper.h"
#include "engine/ui/Canvas.h"

namespace Yoln {

/// The point of the canvas, from its middle, that covers a point of the battlefield.
inline Vec2 OverWorld(const Canvas& canvas, Ref<Camera> worldCamera, Vec3 worldPosition) {
    return UIHelper::WorldPositionOnUI(worldCamera, worldPosition, canvas.Owner(), canvas.worldCamera);
}

}  // namespace Yoln
