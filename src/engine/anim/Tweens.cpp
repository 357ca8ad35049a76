/*
 * Turns the typed getters and setters of scene objects into the four-number closures that
 * StartTween takes. Pack widens a value, Unpack narrows it again, and Animate binds both to a
 * target. AnimateAxis first wraps the accessors so that they handle a single component. The public
 * functions only choose accessors and a kind, the kind being what a later Kill can select by.
 */
#include "engine/anim/TweenState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace Yoln::Engine {
namespace {

// Start and end values are packed alike, so the unused components are zero at both ends.
Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class V>
V Unpack(Vec4 value) {
    if constexpr (std::same_as<V, float>) {
        return value.x;
    } else if constexpr (std::same_as<V, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return V(value);
    }
}

/// The closures may hold the target itself: a tween checks that it is alive before every step.
template <class T, class V, class Get, class Set>
Tween Animate(T& target, Tweened what, Get get, Set set, V to, float seconds) {
    // The target is captured by reference but the accessors by value, because the closures outlive
    // this call. The getter is not called here, only when the tween wants its start value.
    return StartTween(
        target, what, [&target, get] { return Pack(std::invoke(get, target)); },
        [&target, set](Vec4 value) { std::invoke(set, target, Unpack<V>(value)); }, Pack(to), seconds);
}

// The axis is used as an index without a check, so it must be below the size of V: 0 or 1 for an
// anchored position, 0 to 2 for a Vec3.
template <class V>
Tween AnimateAxis(Node& node, Tweened what, V (Node::*get)() const, void (Node::*set)(V), int axis, float to,
                  float seconds) {
    const auto getAxis = [get, axis](Node& target) { return (target.*get)()[axis]; };
    // Reads the whole vector afresh at every step, so other axes can change meanwhile. With x
    // going from 3 to 10 while another tween moves y, each write takes over the current y instead
    // of the one from the start.
    const auto setAxis = [get, set, axis](Node& target, float value) {
        V whole = (target.*get)();
        whole[axis] = value;
        (target.*set)(whole);
    };
    return Animate(node, what, getAxis, setAxis, to, seconds);
}

// Fixes the setter to its Vec3 signature. Animate deduces the type of its setter and so could not
// choose among overloads.
constexpr void (Node::*kSetScale)(Vec3) = &Node::SetLocalScale;

}  // namespace

// The start is the given number, not something read from the target, which here only bounds the
// tween's life.
Tween Tweens::Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
    return StartTween(
        target, Tweened::Value, [from] { return Pack(from); }, [apply](Vec4 value) { apply(value.x); }, Pack(to),
        seconds);
}

Tween Tweens::MoveLocal(Node& node, Vec3 to, float seconds) {
    return Animate(node, Tweened::Position, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 to, float seconds) {
    return Animate(node, Tweened::Position, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tweens::MoveLocalAxis(Node& node, int axis, float to, float seconds) {
    return AnimateAxis(node, Tweened::Position, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, seconds);
}

Tween Tweens::MoveAnchoredAxis(Node& node, int axis, float to, float seconds) {
    return AnimateAxis(node, Tweened::Position, &Node::AnchoredPosition, &Node::SetAnchoredPosition, axis, to, seconds);
}

Tween Tweens::ScaleAxis(Node& node, int axis, float to, float seconds) {
    return AnimateAxis(node, Tweened::Scale, &Node::LocalScale, kSetScale, axis, to, seconds);
}

Tween Tweens::Scale(Node& node, Vec3 to, float seconds) {
    return Animate(node, Tweened::Scale, &Node::LocalScale, kSetScale, to, seconds);
}

Tween Tweens::Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Tweens::RotateLocal(Node& node, Vec3 degrees, float seconds) {
    return Animate(node, Tweened::Rotation, &Node::LocalEuler, &Node::SetLocalEuler, degrees, seconds);
}

Tween Tweens::Resize(Node& node, Vec2 sizeDelta, float seconds) {
    return Animate(node, Tweened::Size, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Tweens::Tint(Graphic& graphic, Color to, float seconds) {
    return Animate(graphic, Tweened::Color, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

// Shares its kind with Tint, so killing Color tweens of a graphic ends both. Tint writes alpha as
// well, so the two running together would compete for it.
Tween Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [](Graphic& target) { return target.GetColor().a; };
    return Animate(graphic, Tweened::Color, get, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Animate(group, Tweened::Color, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Fill(Image& image, float amount, float seconds) {
    return Animate(image, Tweened::Fill, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Tweens::Slide(Slider& slider, float value, float seconds) {
    // Calls SetValue by name, so overloads and default arguments resolve as in any ordinary call,
    // which they would not through a member pointer.
    const auto set = [](Slider& target, float next) { target.SetValue(next); };
    return Animate(slider, Tweened::Value, &Slider::Value, set, value, seconds);
}

}  // namespace Yoln::Engine
