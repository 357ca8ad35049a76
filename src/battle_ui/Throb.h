#pragma once

#include "core/Prelude.h"
#include "engine/anim/Tween.h"

namespace Yoln {

/// Swells the node from its normal size to `scale` over `seconds`, and takes as long again to return.
inline void Throb(Node& node, float scale, float seconds) {
    Tweens::Kill(node, Tweened::Scale);
    node.SetLocalScale(1);
    Tweens::Scale(node, scale, seconds).SetLoops(2, Loop::Yoyo);
}

}  // namespace Yoln
