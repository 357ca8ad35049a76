#pragma once

#include <map>

#include "engine/host/Input.h"
#include "engine/scene/Services.h"
#include "engine/ui/Pointer.h"

namespace Yoln::Engine {

/// Turns each frame's touches and wheel into the events of `PointerHandler` and `DragHandler`.
class PointerSystem final : public System {
public:
    void Tick(Phase phase) override;

    /// See `Pointer::Withdraw`.
    void Withdraw(const Node& gone, bool shared);
    bool IsWithdrawn(Vec2 screenPoint) const;
    bool IsSwallowed(int touchId) const;
    /// Runs it as part of handing out the player's pointer events.
    void Deliver(const std::function<void()>& answer);

    bool enabled = true;

private:
    using Handlers = std::vector<Ref<Component>>;

    /// One finger, from touching to lifting.
    struct Press {
        PointerEvent event;
        Handlers pressed;
        Handlers hovered;
        Ref<Component> dragged;
        Ref<PressScale> shrunk;
        /// It has gone far enough to count as a drag.
        bool travelled = false;
        /// What it was meant for has gone: it acts on nothing until it is lifted.
        bool swallowed = false;
    };

    struct Withdrawal {
        /// What went, unless it is shared: once it is shown again, the presses on it are meant for it.
        Ref<const Node> node;
        Rect area;
        /// Game seconds.
        double at = 0;
    };

    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void StartDrag(Press& press);
    /// Without `completed`, the press ends without a click.
    void End(int touchId, bool completed);
    static void Release(Press& press);
    /// Lets go of all that the press holds: it has already been cut off from them.
    static void Silence(Press& press);
    static void Hover(Press& press, Handlers now);
    static void TurnWheel(Vec2 notches);
    /// Whether it still stands in the way of presses meant for it.
    static bool IsRecent(const Withdrawal& gone);

    std::map<int, Press> _presses;
    std::vector<Withdrawal> _withdrawn;
    /// Handing out this frame's pointer events, in answer to which the UI changes.
    bool _delivering = false;
};

}  // namespace Yoln::Engine
