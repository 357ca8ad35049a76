#pragma once

#include <functional>

#include "engine/ui/Pointer.h"

namespace Yoln::Engine {

/// Moves `content` within `viewport` (its own node by default) by drag, inertia and the wheel. Its whole node takes
/// the pointer, with or without a graphic. Fields: content, viewport, horizontal, vertical. Dragged past an end it
/// gives, and springs back.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// 0 at the left and the bottom, 1 at the right and the top; beyond while overshooting.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized);
    void SetVerticalPosition(float normalized);
    void StopMovement();
    bool IsDragging() const { return _dragging; }
    Node& Viewport() const { return viewport ? *viewport : Owner(); }

    bool TakesDrag(Vec2 direction) const override;
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    std::function<void(Vec2 normalized)> onValueChanged;
    std::function<void()> onEndDrag;

protected:
    void OnDisable() override;

private:
    friend class RecyclingList;

    /// How far the view's lower left corner is from the content's, and how far it can be.
    struct Travel {
        Vec2 Overshoot() const { return at - glm::clamp(at, Vec2(0), most); }

        Vec2 at{0};
        Vec2 most{0};
    };

    void LateUpdate() override;
    Travel Measure() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void MoveContent(Vec2 by);
    void SetPosition(int axis, float normalized);
    void Coast(float seconds);

    bool _dragging = false;
    /// Of the content, in units a second.
    Vec2 _velocity{0};
    Vec2 _draggedThisFrame{0};
    Vec2 _wheelLeft{0};
    Travel _reported;
};

}  // namespace Yoln::Engine
