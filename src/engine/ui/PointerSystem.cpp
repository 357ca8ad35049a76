/*
 * Follows each finger from touch to lift and sends the matching events to the handlers on and
 * above the node it hits. Tick drives it all: Begin stores a Press, Move updates it and may turn
 * it into a drag, and End removes it and decides whether it was a click. Release, Silence and
 * Hover empty the lists in a Press before they send, so that no event goes out twice. Withdraw may
 * be called at any moment, even by a handler, and so only sets flags and records areas; Tick acts
 * on them later.
 */
#include "engine/ui/PointerSystem.h"

#include "engine/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Yoln::Engine {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// How far a press goes before it is a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.01f;

/// The enabled handlers of that kind on and above a node, nearest first.
template <class Kind>
Handlers HandlersAbove(Ref<Node> node) {
    Handlers found;
    for (; node; node = node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<Kind*>(&component)) found.emplace_back(component);
        }
    }
    return found;
}

/// Those of the nearest node that takes presses.
Handlers PressHandlersFor(Ref<Node> hit) {
    Handlers found;
    for (const auto& handler : HandlersAbove<PointerHandler>(hit)) {
        // Once a node has supplied a handler, others on that same node may still join it, but the
        // search ends at the next node up.
        if (!found.empty() && &handler->Owner() != &found.front()->Owner()) break;
        if (dynamic_cast<PointerHandler&>(*handler).TakesPointer()) found.push_back(handler);
    }
    return found;
}

Ref<Component> DragHandlerFor(Ref<Node> hit, Vec2 direction) {
    for (const auto& handler : HandlersAbove<DragHandler>(hit)) {
        if (dynamic_cast<DragHandler&>(*handler).TakesDrag(direction)) return handler;
    }
    return nullptr;
}

/// An earlier handler may have hidden or destroyed a later one.
template <class Kind, class... Parameters, class... Arguments>
void Send(const Handlers& handlers, void (Kind::*event)(Parameters...), const Arguments&... arguments) {
    for (const auto& handler : handlers) {
        // This also skips a null entry, so callers can pass a press's dragged handler without
        // checking that there is one.
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        Guarded("pointer event", [&] { (dynamic_cast<Kind&>(*handler).*event)(arguments...); });
    }
}

Handlers Without(Handlers handlers, const Handlers& others) {
    std::erase_if(handlers, [&](const auto& handler) { return std::ranges::count(others, handler) > 0; });
    return handlers;
}

}  // namespace

void PointerSystem::Tick(Phase phase) {
    if (phase != Phase::Pointer) return;
    // Done before any touch begins, though IsWithdrawn checks again because a node may be shown
    // later in the same frame.
    std::erase_if(_withdrawn, [](const Withdrawal& gone) { return !IsRecent(gone); });
    _delivering = true;
    for (auto& [id, press] : _presses) {
        // Repeated each frame until the finger lifts, which does no harm: after the first time
        // there is nothing left to let go of.
        if (press.swallowed) Silence(press);
    }
    for (const Touch& touch : std::vector(Input::Touches())) {
        // A handler may switch the pointer off halfway through. The remaining touches are then
        // skipped, and the loop below ends each press without a click.
        if (!enabled) break;
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (const auto press = _presses.find(touch.id); press != _presses.end()) {
            // A lift moves the press first, so that End judges it by where the finger left. A
            // touch without a press, such as one that began while the pointer was off, is ignored
            // until it begins anew.
            Move(press->second, touch.position);
            if (touch.phase >= TouchPhase::Ended) End(touch.id, touch.phase == TouchPhase::Ended);
        }
    }
    while (!enabled && !_presses.empty()) End(_presses.begin()->first, false);
    if (enabled && Input::Wheel() != Vec2(0)) TurnWheel(Input::Wheel());
    _delivering = false;
}

void PointerSystem::Withdraw(const Node& gone, bool shared) {
    // Their handlers are let go of at the next pointer phase: this may be the middle of hiding them.
    for (auto& [id, press] : _presses) {
        if (press.event.hit && press.event.hit->IsWithin(gone)) press.swallowed = true;
    }
    // The player's own press took it away, and their next one is meant for what it uncovers.
    if (_delivering) return;
    // Without a canvas or bounds there is no area to guard, and nothing is recorded. A shared node
    // is stored as null, so its being shown again does not end the guard early.
    const Ref<Canvas> canvas = gone.FindInParents<Canvas>();
    if (const auto area = canvas ? canvas->TargetBounds(gone) : std::nullopt)
        _withdrawn.push_back({shared ? nullptr : Ref<const Node>(gone), *area, Time::Now()});
}

void PointerSystem::Deliver(const std::function<void()>& answer) {
    // Puts back the former value rather than false, so a call from within Tick leaves the flag
    // set, and does so even when the answer throws.
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{_delivering, std::exchange(_delivering, true)};
    answer();
}

bool PointerSystem::IsRecent(const Withdrawal& gone) {
    const bool shownAgain = gone.node && gone.node->IsActiveInHierarchy();
    // A node that went at 10.0 still counts at 10.2, but no longer at 10.25.
    return !shownAgain && Time::Now() - gone.at < Pointer::kWithdrawnSeconds;
}

bool PointerSystem::IsWithdrawn(Vec2 screenPoint) const {
    return std::ranges::any_of(
        _withdrawn, [&](const Withdrawal& gone) { return IsRecent(gone) && gone.area.Contains(screenPoint); });
}

bool PointerSystem::IsSwallowed(int touchId) const {
    const auto press = _presses.find(touchId);
    // End removes the press, so after the lift has been handled the answer is false.
    return press != _presses.end() && press->second.swallowed;
}

void PointerSystem::Begin(const Touch& touch) {
    // If an earlier press with this id is still stored, its handlers get their OnPointerUp before
    // the new one replaces it.
    End(touch.id, false);
    Press& press = _presses[touch.id];
    press.event = {.primary = touch.id == 0, .position = touch.position, .pressPosition = touch.position};
    press.swallowed = IsWithdrawn(touch.position);
    // The press stays in the map, so that its later moves and its lift are recognised and
    // IsSwallowed can report it.
    if (press.swallowed) return;
    const Ref<Node> hit = Pointer::HitTest(touch.position);
    press.event.hit = hit;
    press.pressed = PressHandlersFor(hit);
    // Handlers were found, so hit cannot be null here.
    if (!press.pressed.empty()) press.shrunk = hit->FindInParents<PressScale>();
    if (press.shrunk) press.shrunk->SetPressed(true);

    // Which handler will take the drag depends on a direction not yet known, so all of them are
    // told.
    Send(HandlersAbove<DragHandler>(hit), &DragHandler::OnDragPossible);
    Hover(press, HandlersAbove<PointerHandler>(hit));
    Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void PointerSystem::Move(Press& press, Vec2 position) {
    if (press.swallowed) return;
    PointerEvent& event = press.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    if (!press.travelled) {
        // Until then the press stays with what it began on, even if that has shrunk away from under it.
        const float threshold = kDragThreshold * static_cast<float>(Host::ScreenSize().y);
        // On a screen 1000 pixels high the threshold is 10. Two moves of 6 start the drag on the
        // second, with a direction of 12 but a delta of 6; the whole way is position minus
        // pressPosition.
        if (glm::distance(position, event.pressPosition) < threshold) return;
        StartDrag(press);
    }
    event.hit = Pointer::HitTest(position);
    // Once a drag has taken the press from its handlers, nothing counts as hovered. A handler that
    // takes both press and drag keeps its hover events.
    Hover(press, press.pressed.empty() && press.dragged ? Handlers{} : HandlersAbove<PointerHandler>(event.hit));
    Send({press.dragged}, &DragHandler::OnDrag, event);
}

void PointerSystem::StartDrag(Press& press) {
    // Set for other fingers too, although only the primary one can drag, because End then checks
    // where they were lifted.
    press.travelled = true;
    if (!press.event.primary) return;
    const Vec2 direction = press.event.position - press.event.pressPosition;
    press.dragged = DragHandlerFor(press.event.hit, direction);
    // If no handler wants the movement as it went, the axes are swapped: after (12, 3) comes (3,
    // 12), so a list that only scrolls vertically can still take a mostly sideways drag.
    if (!press.dragged) press.dragged = DragHandlerFor(press.event.hit, {direction.y, direction.x});
    if (!press.dragged) return;
    // The pressed handlers get their OnPointerUp before the drag begins, unless the one that drags
    // is among them.
    if (std::ranges::count(press.pressed, press.dragged) == 0) Release(press);
    Send({press.dragged}, &DragHandler::OnBeginDrag, press.event);
}

void PointerSystem::End(int touchId, bool completed) {
    // Taken out of the map before any handler runs, so a Withdraw from one of them no longer finds
    // this press.
    auto entry = _presses.extract(touchId);
    if (!entry) return;
    Press& press = entry.mapped();
    if (press.swallowed) return Silence(press);
    // Copied because Release empties the list, and the click goes to the same handlers afterwards.
    const Handlers pressed = press.pressed;
    // A press that stayed below the threshold clicks even if its node has shrunk from under it.
    // One that travelled must end over the same handlers.
    const bool clicked =
        completed && !press.dragged && (!press.travelled || PressHandlersFor(press.event.hit) == pressed);
    Release(press);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick, press.event);
    Send({press.dragged}, &DragHandler::OnEndDrag, press.event);
    Hover(press, {});
}

void PointerSystem::Release(Press& press) {
    if (const auto shrunk = std::exchange(press.shrunk, nullptr)) shrunk->SetPressed(false);
    Send(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.event);
}

void PointerSystem::Silence(Press& press) {
    Release(press);
    Send({std::exchange(press.dragged, nullptr)}, &DragHandler::OnEndDrag, press.event);
    Hover(press, {});
}

void PointerSystem::Hover(Press& press, Handlers now) {
    // Handlers in both lists hear nothing: moving from one button to another in the same panel
    // sends an exit and an enter to the buttons, and neither to the panel.
    const Handlers before = std::exchange(press.hovered, now);
    Send(Without(before, now), &PointerHandler::OnPointerExit, press.event);
    Send(Without(now, before), &PointerHandler::OnPointerEnter, press.event);
}

void PointerSystem::TurnWheel(Vec2 notches) {
    const Ref<Node> hit = Pointer::HitTest(Input::PointerPosition());
    Ref<Component> handler = DragHandlerFor(hit, notches);
    // The swap only picks the handler, so a vertical wheel can reach a horizontal list; OnWheel
    // still gets the notches as they were turned.
    if (!handler) handler = DragHandlerFor(hit, {notches.y, notches.x});
    Send({handler}, &DragHandler::OnWheel, notches);
}

}  // namespace Yoln::Engine
