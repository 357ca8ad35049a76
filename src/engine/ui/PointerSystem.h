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
    };

    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void StartDrag(Press& press);
    /// Without `completed`, the press ends without a click.
    void End(int touchId, bool completed);
    static void Release(Press& press);
    static void Hover(Press& press, Handlers now);
    static void TurnWheel(Vec2 notches);

    std::map<int, Press> _presses;
};

}  // namespace Yoln::Engine
