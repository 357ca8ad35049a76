/*
 * Finds what lies under a point across all canvases, passes pointer queries on to the
 * PointerSystem service, and animates the scale of pressed nodes. PointerSystem only sets a flag
 * on PressScale; the movement happens in its LateUpdate.
 */
#include "engine/ui/Pointer.h"

#include <ranges>

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerSystem.h"

namespace Yoln::Engine {

Ref<Node> Pointer::HitTest(Vec2 screenPoint) {
    std::vector<Ref<Camera>> cameras = Camera::DrawOrder();
    std::erase_if(cameras, [](const auto& camera) { return camera->targetTexture != nullptr; });
    std::multimap<std::pair<std::ptrdiff_t, int>, Ref<Canvas>> backToFront;
    for (const auto& canvas : Canvas::All()) {
        const Canvas& root = canvas->Root();
        if (!root.IsEnabled()) continue;
        const auto draws = [&](const Ref<Camera>& camera) {
            return root.worldCamera ? camera == root.worldCamera
                                    : Contains(camera->cullingMask, root.Owner().GetLayer());
        };
        const auto last = std::find_if(cameras.rbegin(), cameras.rend(), draws);
        if (root.worldCamera && last == cameras.rend()) continue;
        // The camera drawn last gives the highest number, and a canvas that no camera draws gets
        // 0, behind the rest. With three cameras, a canvas on the last one gets 3 and is tried
        // before one on the first, whatever their sorting orders; those count only between
        // canvases with the same number.
        backToFront.emplace(std::pair(cameras.rend() - last, canvas->sortingOrder), canvas);
    }
    for (const auto& [order, canvas] : backToFront | std::views::reverse) {
        if (const Ref<Node> hit = canvas->HitTest(screenPoint)) return hit;
    }
    return nullptr;
}

bool Pointer::IsEnabled() {
    return Service<PointerSystem>().enabled;
}

void Pointer::SetEnabled(bool enabled) {
    Service<PointerSystem>().enabled = enabled;
}

void Pointer::Withdraw(const Node& gone, bool shared) {
    Service<PointerSystem>().Withdraw(gone, shared);
}

void Pointer::AnswerGesture(const std::function<void()>& answer) {
    Service<PointerSystem>().Deliver(answer);
}

bool Pointer::IsWithdrawn(Vec2 screenPoint) {
    return Service<PointerSystem>().IsWithdrawn(screenPoint);
}

bool Pointer::IsSwallowed(int touchId) {
    return Service<PointerSystem>().IsSwallowed(touchId);
}

double Pointer::HeldSeconds(double pressedAt) {
    // Pressed at 10.0 and lifted in a frame with Now 10.5 and Delta 0.1, it was held for 0.4
    // seconds.
    return std::max(Time::Now() - Time::Delta() - pressedAt, 0.0);
}

void PressScale::Describe(Fields<PressScale>& fields) {
    fields.Add("scale", &PressScale::_scale);
}

void PressScale::LateUpdate() {
    constexpr float kSecondsDown = 0.06f;
    constexpr float kSecondsUp = 0.12f;
    // At rest it writes nothing, which leaves the scale free for others to set.
    if (!_pressed && _depth == 0) return;
    // A frame of 0.015 seconds adds 0.25 while pressed and takes off 0.125 once released.
    Apply(std::clamp(_depth + Time::Delta() / (_pressed ? kSecondsDown : -kSecondsUp), 0.0f, 1.0f));
}

void PressScale::OnDisable() {
    _pressed = false;
    // No LateUpdate will follow to ease it back, so the rest scale is restored at once.
    if (_depth > 0) Apply(0);
}

void PressScale::Apply(float depth) {
    // A scale that we did not write comes from a tween or from the owner, and is the one to go back to.
    const Vec3 scale = Owner().LocalScale();
    // Leaving depth 0 also takes the current scale as the rest scale. With a rest scale of 2 and
    // _scale 0.94, full depth writes 1.88, and depth 0 writes exactly 2 again.
    if (std::exchange(_depth, depth) == 0 || scale != _writtenScale) _restScale = scale;
    _writtenScale = _restScale * std::lerp(1.0f, _scale, glm::smoothstep(0.0f, 1.0f, depth));
    Owner().SetLocalScale(_writtenScale);
}

}  // namespace Yoln::Engine
