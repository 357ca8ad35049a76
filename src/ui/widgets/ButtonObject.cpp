/*
 * Turns pointer events into the click, down, up and held-press callbacks of a button, and shows
 * its state by colour and animation. `OnPointerDown` notes the time and sets `_isDown`; `Update`
 * uses both to repeat the press callback during a long hold, and `OnPointerClick` uses the time to
 * refuse a click after such a hold. Release, exit and disabling end the hold. The click, down and
 * up callbacks are stored with their argument and run through `Call`.
 */
#include "ui/widgets/ButtonObject.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace Yoln {

namespace {

// Also the key under which the routine that returns to this state is restarted.
constexpr std::string_view kNormal = "Normal";
/// How far a press animation plays before the button returns to normal.
constexpr float kNearlyOver = 0.9f;

}  // namespace

void ButtonObject::Describe(Fields<ButtonObject>& fields) {
    fields.Add("DownAnimator", &ButtonObject::DownAnimator)
        .Add("TargetImage", &ButtonObject::TargetImage)
        .Add("NormalColor", &ButtonObject::NormalColor)
        .Add("HoverColor", &ButtonObject::HoverColor)
        .Add("SelectedColor", &ButtonObject::SelectedColor)
        .Add("PressColor", &ButtonObject::PressColor)
        .Add("UseAnimation", &ButtonObject::UseAnimation)
        .Add("UseHoverColor", &ButtonObject::UseHoverColor)
        .Add("UseSystemColors", &ButtonObject::UseSystemColors)
        .Add("m_pressThreshold", &ButtonObject::m_pressThreshold)
        .Add("m_stringValue", &ButtonObject::m_stringValue)
        .Add("OwenScroll", &ButtonObject::OwenScroll);
}

// An empty function clears the click. A set one is wrapped to ignore the argument that
// `OnPointerClick` supplies.
void ButtonObject::SetOnClick(std::function<void()> clickCallback) {
    ButtonClickCallback = {};
    if (clickCallback) ButtonClickCallback.callback = [clickCallback](const std::any&) { clickCallback(); };
}

void ButtonObject::SetOnClick(ButtonClick clickCallback, std::any argv, bool needClickPointer) {
    ButtonClickCallback = {std::move(clickCallback), std::move(argv), needClickPointer};
}

void ButtonObject::SetOnDown(ButtonDown downCallback, std::any argv, bool needDownPointer) {
    ButtonDownCallback = {std::move(downCallback), std::move(argv), needDownPointer};
}

void ButtonObject::SetOnUp(ButtonUp upCallback, std::any argv, bool needUpPointer) {
    ButtonUpCallback = {std::move(upCallback), std::move(argv), needUpPointer};
}

// Drops the down and up callbacks along with the click.
void ButtonObject::RemoveOnClick() {
    ButtonClickCallback = ButtonDownCallback = ButtonUpCallback = {};
}

void ButtonObject::SetBeSelected(bool selected) {
    _beSelected = selected;
    Tint(selected ? SelectedColor : NormalColor);
}

void ButtonObject::OnPointerDown(const PointerEvent& pointer) {
    _lastIsDownTime = Time::Now();
    _isDown = true;
    Tint(PressColor);
    Call(ButtonDownCallback, pointer);
    PlayAnimation("Pressed", false);
}

// The tint comes before the callback, so a colour that the callback sets, for instance through
// `SetBeSelected`, stays.
void ButtonObject::OnPointerUp(const PointerEvent& pointer) {
    _isDown = false;
    Tint(NormalColor);
    Call(ButtonUpCallback, pointer);
    PlayAnimation(kNormal, false);
}

void ButtonObject::OnPointerClick(const PointerEvent& pointer) {
    if (!pointer.primary || !EnableClick) return;
    // Done before the hold is measured, so that a hold too long to be a click still gives the
    // scroll view back.
    if (OwenScroll) OwenScroll->SetEnabled(true);
    if (Pointer::HeldSeconds(_lastIsDownTime) >= m_pressThreshold) return;
    // A copy, so that the default argument is not stored: `m_stringValue`, or else the button's
    // node, is looked up afresh for each click.
    Binding click = ButtonClickCallback;
    if (!click.needPointer && !click.argv.has_value()) {
        click.argv = m_stringValue.empty() ? std::any(Ref<Node>(Owner())) : std::any(m_stringValue);
    }
    Call(std::move(click), pointer);
}

void ButtonObject::OnPointerEnter(const PointerEvent&) {
    if (UseHoverColor) Tint(HoverColor);
}

// Leaving the button ends the hold, so the press callback stops. A selected button keeps its
// colour.
void ButtonObject::OnPointerExit(const PointerEvent&) {
    _isDown = false;
    if (UseHoverColor && !_beSelected) Tint(NormalColor);
}

void ButtonObject::OnDisable() {
    // No release will come for a press that is still held.
    if (std::exchange(_isDown, false)) Tint(NormalColor);
    // `rightNow` matters when `UseAnimation` is off: the state is then the normal one, and it is
    // played at once instead of through the routine.
    PlayAnimation("Disabled", true);
}

void ButtonObject::Update() {
    // Runs the callback in every update once the hold is longer than the threshold, not just once
    // for a press.
    if (!_isDown || !ButtonPressCallback || Time::Now() - _lastIsDownTime <= m_pressThreshold) return;
    // Copied because the callback may replace `ButtonPressCallback` while it runs.
    const ButtonPress press = ButtonPressCallback;
    press(Owner());
}

// `binding` is taken by value, so a callback may set or remove the button's callbacks without
// destroying itself. With `needPointer` it receives a `WithPointer` that wraps its argument, and
// must unpack that type.
void ButtonObject::Call(Binding binding, const PointerEvent& pointer) {
    if (binding.callback) binding.callback(binding.needPointer ? WithPointer{binding.argv, pointer} : binding.argv);
}

void ButtonObject::Tint(Color color) {
    if (TargetImage && UseSystemColors) TargetImage->SetColor(color);
}

// Without `UseAnimation` every state name turns into the normal one. A delayed return to normal
// goes through `ReturnToNormal`, which lets the press animation play out first.
void ButtonObject::PlayAnimation(std::string_view stateName, bool rightNow) {
    if (!DownAnimator) DownAnimator = Owner().TryGet<Animator>();
    if (!DownAnimator) return;
    const std::string state(UseAnimation ? stateName : kNormal);
    if (state == kNormal && !rightNow) return RestartRoutine(ReturnToNormal(), kNormal);
    DownAnimator->Play(state);
}

// Waits for the end of a frame before the first reading, so that a state played in this frame has
// taken effect. The animator is checked after each wait because it may be destroyed meanwhile.
Routine ButtonObject::ReturnToNormal() {
    do {
        co_await EndOfFrame();
    } while (DownAnimator && DownAnimator->NormalizedTime() <= kNearlyOver);
    if (DownAnimator) DownAnimator->Play(std::string(kNormal));
}

}  // namespace Yoln
