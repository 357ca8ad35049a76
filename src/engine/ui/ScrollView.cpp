/*
 * Moves a content node behind a viewport by drags, the wheel and leftover speed. A drag moves the
 * content at once, while a wheel turn is stored; LateUpdate then either turns the dragged distance
 * into a velocity or lets Coast apply speed, spring and wheel. Measure gives the state as the
 * view's corner relative to the content's, so moving the content one way changes `at` the other
 * way. A RecyclingList on the same node is filled before listeners hear of a change.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"

namespace Yoln::Engine {
namespace {

// Rates are per second, of exponential decay.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 14;
constexpr float kBrakeRate = 24;
constexpr float kWheelRate = 20;
constexpr float kVelocityRate = 25;
// In units a second. Slower coasting is cut to 0, which decay alone would only approach.
constexpr float kSlowestSpeed = 12;
constexpr float kUnitsPerNotch = 160;
/// How much of a drag beyond the end the content follows at first.
constexpr float kGive = 0.5f;
/// Distances below this are not worth animating.
constexpr float kNear = 0.25f;

// The share of a remainder that goes in that time; two half steps leave as much as one whole step,
// so the frame rate matters little. Rate 14 over a sixtieth of a second gives about 0.21.
float Decayed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("viewport", &ScrollView::viewport)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical);
}

ScrollView::Travel ScrollView::Measure() const {
    if (!content) return {};
    // In local terms where that is possible, as they also hold while a popup is still scaled to nothing.
    const Node& parent = *content->Parent();
    const Rect view = &parent == &Viewport() ? parent.LocalRect() : Viewport().RectIn(parent);
    const Vec2 size = content->Size() * Vec2(content->LocalScale());
    // Content that is smaller than the view rests against the side that its pivot is on.
    const Vec2 padded = glm::max(size, view.Size());
    const Vec2 corner = Vec2(content->LocalPosition()) - padded * content->Pivot();
    // Content 1000 tall in a view of 400 can travel 600: `at` is 0 with the lower edges aligned
    // and 600 with the upper ones.
    return {view.min - corner, padded - view.Size()};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Travel travel = Measure();
    const auto along = [&](int axis) {
        // 150 of 600 gives 0.25. With next to no travel the division would be meaningless, so the
        // answer is 1 past the upper end and 0 otherwise.
        if (travel.most[axis] > kNear) return travel.at[axis] / travel.most[axis];
        return travel.at[axis] > kNear ? 1.0f : 0.0f;
    };
    return {along(0), along(1)};
}

void ScrollView::SetHorizontalPosition(float normalized) {
    SetPosition(0, normalized);
}

void ScrollView::SetVerticalPosition(float normalized) {
    SetPosition(1, normalized);
}

void ScrollView::SetPosition(int axis, float normalized) {
    if (!content) return;
    // Travel depends on the content's size, so pending layout has to be applied before it is
    // measured.
    RebuildLayout(*content);
    StopMovement();
    const Travel travel = Measure();
    // From 150 of 600, a request for 0.5 moves the content by 150 - 300 = -150, which brings `at`
    // to 300.
    Vec2 by(0);
    by[axis] = travel.at[axis] - normalized * travel.most[axis];
    MoveContent(by);
}

void ScrollView::StopMovement() {
    _velocity = _wheelLeft = Vec2(0);
}

void ScrollView::MoveContent(Vec2 by) {
    content->SetAnchoredPosition(content->AnchoredPosition() + by);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // A perfectly diagonal direction counts as vertical.
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Ref<Canvas> canvas = Owner().FindInParents<Canvas>();
    if (!_dragging || !content || !canvas) return;
    const Node& space = *content->Parent();
    // Both ends of the movement are converted and then subtracted, so the delta arrives in the
    // units of the content's parent.
    Vec2 by = canvas->ScreenToLocal(space, event.position) - canvas->ScreenToLocal(space, event.position - event.delta);

    Travel travel = Measure();
    const Vec2 before = travel.Overshoot();
    travel.at -= by;
    const Vec2 beyond = travel.Overshoot() - before;
    const Vec2 stretch = glm::abs(before) / glm::max(Viewport().Size(), Vec2(1));
    // Just the part of the drag that changes the overshoot is reduced. From rest at an end, 10
    // units outward move the content by 5; with a quarter of the view already overshot the factor
    // is 0.25, and it bottoms out at 0.05.
    const Vec2 give = kGive * glm::max(1.0f - 2.0f * stretch, Vec2(0.1f));
    by = (by + beyond * (1.0f - give)) * Axes();
    MoveContent(by);
    _draggedThisFrame += by;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // After OnDisable has ended the drag, a late end of it calls nobody.
    if (!std::exchange(_dragging, false)) return;
    if (const auto callback = onEndDrag) callback();
}

void ScrollView::OnWheel(Vec2 notches) {
    // An ordinary wheel has only the one axis, which then drives a sideways view too.
    if (!vertical && notches.x == 0) notches = {-notches.y, 0};
    _velocity = Vec2(0);
    // Stored with its sign turned, as Coast subtracts it from `at`: one notch up adds 160 to `at`
    // and so heads for the top.
    _wheelLeft -= notches * kUnitsPerNotch * Axes();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    Travel travel = Measure();
    for (const int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        float& at = travel.at[axis];
        float& speed = _velocity[axis];
        const float from = at;

        const float overshoot = travel.Overshoot()[axis];
        // Past an end the speed dies much faster, so that the spring soon takes over.
        speed *= 1 - Decayed(overshoot == 0 ? kFriction : kBrakeRate, seconds);
        if (std::abs(speed) < kSlowestSpeed) speed = 0;
        at -= speed * seconds + overshoot * (std::abs(overshoot) < kNear ? 1 : Decayed(kSpringRate, seconds));

        float& wheel = _wheelLeft[axis];
        const float turned = wheel * (std::abs(wheel) < kNear ? 1 : Decayed(kWheelRate, seconds));
        wheel -= turned;
        at -= turned;
        // The wheel stops at the ends, unlike a drag. Clamping without a wheel turn would cut the
        // springing back short.
        if (turned != 0) at = std::clamp(at, 0.0f, travel.most[axis]);

        // Rounding would otherwise nudge a view that rests at its end on every frame.
        Vec2 by(0);
        by[axis] = from - at;
        if (std::abs(by[axis]) > 1e-3f) MoveContent(by);
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0) return;
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (_dragging) {
        // A smoothed speed: a pointer held still adds zeros, so the velocity fades before release
        // and the content is not flung.
        _velocity = glm::mix(_velocity, dragged / seconds, Decayed(kVelocityRate, seconds));
    } else {
        Coast(seconds);
    }

    // Listeners count on finding the rows that are in view.
    if (auto* list = Owner().TryGet<RecyclingList>()) list->Fill();
    const Travel travel = Measure();
    // Stored before the callback runs, so a move made by the listener shows up as a change in the
    // next frame.
    const Travel reported = std::exchange(_reported, travel);
    if (travel.at == reported.at && travel.most == reported.most) return;
    if (const auto callback = onValueChanged) callback(NormalizedPosition());
}

}  // namespace Yoln::Engine
