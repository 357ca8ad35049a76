#pragma once

#include "core/Prelude.h"
#include "engine/anim/TweenPlayer.h"

namespace Yoln {

/// Plays a popup's entrance again.
inline void ReplayChildTweens(const Node& popup) {
    for (const Ref<Node>& child : popup.Children()) {
        auto* tween = child->TryGet<TweenPlayer>();
        if (!tween) continue;
        tween->Rebuild();
        tween->Play();
    }
}

}  // namespace Yoln
