#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Yoln {

/// The button of every screen: clicks, long presses, a tint and optional animator states.
class ButtonObject final : public Component, public PointerHandler {
public:
    using ButtonClick = std::function<void(const std::any& argument)>;
    using ButtonDown = ButtonClick;
    using ButtonUp = ButtonClick;
    using ButtonHover = ButtonClick;
    using ButtonPress = std::function<void(Node& button)>;

    /// The argument of a callback that asked for the pointer.
    struct WithPointer {
        std::any argv;
        PointerEvent pointer;
    };

    static constexpr int Type_Ignore = -1;
    static constexpr int Type_NormalButton = 0;
    static constexpr int Type_TabButton = 1;
    static constexpr int Type_ConfirmButton = 2;
    static constexpr int Type_ListButton = 3;
    static constexpr int Type_HListButton = 4;
    static constexpr float HoverSeconds = 0.5f;

    static void Describe(Fields<ButtonObject>& fields);
    /// The node's button, added if it has none.
    static ButtonObject& Get(Node& go) { return go.GetOrAdd<ButtonObject>(); }

    /// Replaces the click callback with one that needs no argument.
    void SetOnClick(std::function<void()> clickCallback);
    /// The callback gets `argv`; without one, `m_stringValue`, or else the button's `Ref<Node>`.
    void SetOnClick(ButtonClick clickCallback, std::any argv, bool needClickPointer = false);
    void SetOnDown(ButtonDown downCallback, std::any argv = {}, bool needDownPointer = false);
    void SetOnUp(ButtonUp upCallback, std::any argv = {}, bool needUpPointer = false);
    /// Called every frame while the button is held beyond the click threshold.
    void SetOnPress(ButtonPress pressCallback) { ButtonPressCallback = std::move(pressCallback); }
    void RemoveOnPress() { ButtonPressCallback = {}; }
    /// Clears the down, up and click callbacks; the long press stays.
    void RemoveOnClick();
    /// Touch screens have no hover.
    void SetOnHover(const ButtonHover&, const ButtonHover&, const std::any&) {}

    bool BeSelected() const { return _beSelected; }
    void SetBeSelected(bool selected);
    void SetButtonTag(std::string buttonTag) { ButtonTag = std::move(buttonTag); }
    void SetOwenScroll(Ref<ScrollView> sr) { OwenScroll = sr; }
    Ref<ScrollView> GetOwenScroll() const { return OwenScroll; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

    bool EnableClick = true;
    Ref<Image> TargetImage;
    Color NormalColor;
    Color HoverColor;
    Color SelectedColor;
    Color PressColor{0.78f, 0.78f, 0.78f, 1};
    bool UseAnimation = false;
    bool UseHoverColor = false;
    bool UseSystemColors = true;
    std::string ButtonTag = "ignore";
    int ButtonType = Type_NormalButton;

private:
    struct Binding {
        ButtonClick callback;
        std::any argv;
        bool needPointer = false;
    };

    void OnStart() override { PlayAnimation("Normal", false); }
    void OnEnable() override { PlayAnimation("Normal", true); }
    void OnDisable() override;
    void Update() override;

    /// Takes a copy: the callback may rebind or destroy the button.
    static void Call(Binding binding, const PointerEvent& pointer);
    void Tint(Color color);
    void PlayAnimation(std::string_view stateName, bool rightNow);
    Routine ReturnToNormal();

    Binding ButtonClickCallback;
    Binding ButtonDownCallback;
    Binding ButtonUpCallback;
    ButtonPress ButtonPressCallback;
    Ref<Animator> DownAnimator;
    Ref<ScrollView> OwenScroll;
    float m_pressThreshold = 0.3f;
    std::string m_stringValue;
    bool _isDown = false;
    double _lastIsDownTime = 0;
    bool _beSelected = false;
};

}  // namespace Yoln
