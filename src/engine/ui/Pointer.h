#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Yoln::Engine {

struct PointerEvent {
    /// Touch 0, which the left mouse button is too.
    bool primary = true;
    /// In screen pixels.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    /// The graphic's node under the pointer.
    Ref<Node> hit;
};

/// For a component that takes presses. The nearest enabled one on or above the node that was hit gets them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While false, presses pass on to the handlers above it.
    virtual bool TakesPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when released over the same handler and no drag took the press over.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// These two reach every handler above the node that was hit, not only the nearest.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// The same for drags and the mouse wheel.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Whether it has a use for movement in that direction. If not, a handler above it that has gets it.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    /// A press that may yet become a drag.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}
};

namespace Pointer {

/// The front-most raycast target at a screen point.
Ref<Node> HitTest(Vec2 screenPoint);
/// While off, the UI gets no pointer events.
bool IsEnabled();
void SetEnabled(bool enabled);

/// For that long after a part of the UI has gone, a press that begins where it took presses is still taken as meant for
/// it: about the time in which a person sees a change and could hold back a tap already on its way.
inline constexpr double kWithdrawnSeconds = 0.25;
/// The player no longer sees that node of the UI, which may already be hidden: a tap meant for it must not land on what
/// lies beneath. The presses on it act on nothing until they are lifted, and so do those that begin where it took
/// presses within `kWithdrawnSeconds`, unless it went in answer to a press, after which the player looks for what it
/// uncovers, or it is shown again, when they are meant for it. A `shared` node, such as the dim that moves behind the
/// next screen, stands for something else when it is shown again.
void Withdraw(const Node& gone, bool shared = false);
/// Runs what a gesture of the player's that the pointer's events do not carry asks for, such as a swipe that a screen
/// follows itself: what it hides goes in answer to the player, as if a press had hidden it.
void AnswerGesture(const std::function<void()>& answer);
/// Whether a press that began at that point now would act on nothing, as above.
bool IsWithdrawn(Vec2 screenPoint);
/// Whether the press of that touch acts on nothing, as above.
bool IsSwallowed(int touchId);

/// How long a press is known to have lasted, in game seconds, when its lift is delivered; `pressedAt` is `Time::Now()`
/// of the frame that delivered the press. The lift may have come at the very start of the frame that has just ended,
/// however long that took, so a press and a lift in consecutive frames lasted no time: a tap across one slow frame is
/// still a tap. A frame through which the finger stayed down counts as `Time::Now()` counts it.
double HeldSeconds(double pressedAt);

}  // namespace Pointer

/// Shrinks its node while a press on it lasts, without being the one that handles the press. Fields: scale.
class PressScale final : public Component {
public:
    static void Describe(Fields<PressScale>& fields);

    void SetPressed(bool pressed) { _pressed = pressed; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Apply(float depth);

    float _scale = 0.94f;
    bool _pressed = false;
    /// From 0 at rest to 1 when fully pressed.
    float _depth = 0;
    Vec3 _restScale{1};
    Vec3 _writtenScale{1};
};

}  // namespace Yoln::Engine
