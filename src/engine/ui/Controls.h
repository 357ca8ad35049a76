#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"

namespace Yoln::Engine {

/// Whether setting a control's value from code calls its `onValueChanged`.
enum class Notify { Yes, No };

/// A bar, and with `interactable` a control. Fields: fill (a node stretched to the value), handle, minValue, maxValue,
/// value, wholeNumbers, interactable (default false).
class Slider final : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const;
    void SetValue(float value, Notify notify = Notify::Yes);
    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max);

    std::function<void(float)> onValueChanged;
};

/// Keeps exactly one of the toggles that name it on.
class ToggleGroup final : public Component {};

/// Fields: isOn, onNode and offNode (active in that state only), group.
class Toggle final : public Component, public PointerHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const;
    void SetOn(bool on, Notify notify = Notify::Yes);

    std::function<void(bool)> onValueChanged;
};

/// Fields: caption (a text), list (an inactive node, shown in front of everything while open), item (the row within it
/// that is copied for each option; it holds a text, and may hold a child "Selected").
class Dropdown final : public Component, public PointerHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& GetOptions() const;
    void SetOptions(std::vector<std::string> options);
    int Value() const;
    void SetValue(int index, Notify notify = Notify::Yes);

    std::function<void(int)> onValueChanged;
};

/// One line of typed text, with the input method. Fields: label (a text), placeholder (a node), characterLimit.
class InputField final : public Component, public PointerHandler {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const;
    void SetText(std::string text, Notify notify = Notify::Yes);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    std::function<void(const std::string&)> onValueChanged;
    /// Enter was pressed; `onEndEdit` follows.
    std::function<void(const std::string&)> onSubmit;
    std::function<void(const std::string&)> onEndEdit;
};

}  // namespace Yoln::Engine
