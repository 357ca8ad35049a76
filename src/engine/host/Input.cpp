/*
 * Gathers injected events and publishes them once a frame, so that touches, keys, wheel and typed
 * text hold still between two `Input` ticks. Touches wait in a queue, the rest in `next`; the tick
 * moves both into the state that the query functions read. The composition is the exception and
 * changes at once.
 */
#include "engine/host/Input.h"

#include <algorithm>
#include <deque>

#include "engine/host/Window.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine::Input {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

/// What lasts for one frame only.
struct Impulses {
    Vec2 wheel{0};
    std::vector<Key> keys;
    std::string text;
};

struct State final : System {
    void Tick(Phase phase) override {
        if (phase != Phase::Input) return;
        now = std::exchange(next, {});
        // Ended touches stayed listed for one frame so that readers could see them end. The rest
        // become stationary, which tells `Apply` that they have taken no event in this frame.
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        while (!queued.empty() && Apply(queued.front())) queued.pop_front();
    }

    /// False when the event must wait for the next frame, since it would hide a phase that began in this one.
    bool Apply(const Touch& event) {
        // If a touch begins and ends between two ticks, the first tick shows `Began` and refuses
        // `Ended`, which the next tick applies. Successive moves merge into the last one. A
        // refused event also holds back those queued behind it, which keeps their order.
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // Other events for an unknown id add no touch, but they still move the pointer below.
            if (event.phase == TouchPhase::Began) touches.push_back(event);
        } else if (touch->phase == TouchPhase::Stationary || (touch->phase == event.phase && !IsOver(event))) {
            *touch = event;
        } else {
            return false;
        }
        pointer = event.position;
        return true;
    }

    std::deque<Touch> queued;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Impulses now, next;
    std::string composition;
};

State& Current() {
    return Service<State>();
}

}  // namespace

void Start() {
    Current();
}

const std::vector<Touch>& Touches() {
    return Current().touches;
}

Vec2 PointerPosition() {
    return Current().pointer;
}

bool PointerHeld() {
    // A touch that ended in this frame is still listed but no longer counts as held.
    return !std::ranges::all_of(Touches(), IsOver);
}

bool AnyPressed() {
    return !Keys().empty() || std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

Vec2 Wheel() {
    return Current().now.wheel;
}

const std::vector<Key>& Keys() {
    return Current().now.keys;
}

const std::string& TypedText() {
    return Current().now.text;
}

const std::string& Composition() {
    return Current().composition;
}

void SetTextEntry(std::optional<Rect> where) {
    if (!where) Current().composition.clear();
    Service<Window>().SetTextEntry(where);
}

void InjectTouch(Touch touch) {
    Current().queued.push_back(touch);
}

void InjectWheel(Vec2 position, Vec2 notches) {
    // Moves the pointer to where the wheel turned without starting a touch. This is skipped while
    // a touch is held, as that touch then sets the pointer.
    if (!PointerHeld()) InjectTouch({0, TouchPhase::Moved, position});
    Current().next.wheel += notches;
}

void InjectKey(Key key) {
    Current().next.keys.push_back(key);
}

void InjectText(const std::string& text) {
    Current().next.text += text;
    // Committed text takes the place of what was being composed.
    Current().composition.clear();
}

void InjectComposition(const std::string& text) {
    Current().composition = text;
}

}  // namespace Yoln::Engine::Input
