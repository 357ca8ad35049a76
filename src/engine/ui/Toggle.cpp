/*
 * Keeps a toggle's two nodes in step with its state, and one choice in its group. Clicks and
 * creation go through SetOn(), which settles the group before Apply() switches nodes and notifies.
 */
#include "engine/ui/Controls.h"

namespace Yoln::Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Add("isOn", &Toggle::_isOn)
        .Add("onNode", &Toggle::_onNode)
        .Add("offNode", &Toggle::_offNode)
        .Add("group", &Toggle::_group);
}

void Toggle::OnCreate() {
    if (_group && !_group->_chosen) return SetOn(true, Notify::No);
    SetOn(_isOn, Notify::No);
}

void Toggle::SetOn(bool on, Notify notify) {
    if (_group) {
        const Ref<Toggle> chosen = _group->_chosen.As<Toggle>();
        // The chosen toggle ignores a click, so a group's choice can be replaced but not cleared
        // here.
        if (chosen.Get() == this) return;
        if (on) _group->_chosen = *this;
        if (on && chosen) chosen->Apply(false, notify);
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, Notify notify) {
    const bool changed = std::exchange(_isOn, on) != on;
    if (_onNode) _onNode->SetActive(on);
    if (_offNode) _offNode->SetActive(!on);
    if (!changed || notify == Notify::No) return;
    // Calls a copy, so the handler may replace onValueChanged while it runs.
    if (const auto callback = onValueChanged) callback(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.primary) SetOn(!_isOn);
}

}  // namespace Yoln::Engine
