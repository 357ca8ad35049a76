/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle. A drag is
 * turned into a fraction of the track, the parent of the handle or else of the fill, and goes
 * through SetValue like any other change.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace Yoln::Engine {
namespace {

void SetAnchorsAlong(Node& node, int axis, float from, float to) {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("fill", &Slider::_fill)
        .Add("handle", &Slider::_handle)
        .Add("minValue", &Slider::_minValue)
        .Add("maxValue", &Slider::_maxValue)
        .Add("value", &Slider::_value)
        .Add("wholeNumbers", &Slider::_wholeNumbers)
        .Add("interactable", &Slider::_interactable)
        .Add("vertical", &Slider::_vertical);
}

void Slider::SetValue(float value, Notify notify) {
    // NaN becomes the minimum, which also wins if the range is reversed.
    value = std::isnan(value) ? _minValue : std::max(_minValue, std::min(value, _maxValue));
    if (_wholeNumbers) value = std::round(value);
    const bool changed = std::exchange(_value, value) != value;
    // Shown even when unchanged, since SetRange relies on it: 5 sits at 0.5 in 0 to 10 but at 0.25
    // in 0 to 20.
    Show();
    if (!changed || notify == Notify::No) return;
    if (const auto callback = onValueChanged) callback(value);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Canvas> canvas = Owner().FindInParents<Canvas>();
    const Ref<Node> moving = _handle ? _handle : _fill;
    if (!canvas || !moving) return;
    const Node& track = *moving->Parent();
    const Vec2 fraction = (canvas->ScreenToLocal(track, event.position) - track.LocalRect().min) / track.Size();
    // A pointer beyond the track gives a value outside the range, which SetValue limits.
    SetValue(std::lerp(_minValue, _maxValue, fraction[_vertical]));
}

void Slider::Show() {
    const float range = _maxValue - _minValue;
    // An empty range shows as 0 and avoids dividing by zero.
    const float fraction = range > 0 ? std::clamp((_value - _minValue) / range, 0.0f, 1.0f) : 0;
    if (_fill) SetAnchorsAlong(*_fill, _vertical, 0, fraction);
    if (_handle) SetAnchorsAlong(*_handle, _vertical, fraction, fraction);
}

}  // namespace Yoln::Engine
