#pragma once

#include <functional>

#include "engine/ui/Pointer.h"

namespace Yoln::Engine {

/// Moves `content` within `viewport` (its own node by default) by drag, inertia and the wheel.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// 0 at the left and the bottom, 1 at the right and the top; beyond while overshooting.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized);
    void SetVerticalPosition(float normalized);
    void StopMovement();
    bool IsDragging() const;

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    std::function<void(Vec2 normalized)> onValueChanged;
    std::function<void()> onEndDrag;
};

}  // namespace Yoln::Engine
