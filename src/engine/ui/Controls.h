#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/Input.h"
#include "engine/ui/Pointer.h"

namespace Yoln::Engine {

class Text;

/// Whether setting a control's value from code calls its `onValueChanged`.
enum class Notify { Yes, No };

/// A bar, and with `interactable` a control. Fields: fill (a node stretched to the value), handle, minValue, maxValue,
/// value, wholeNumbers, interactable (default false), vertical (grows upwards).
class Slider final : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return _value; }
    void SetValue(float value, Notify notify = Notify::Yes);
    float MinValue() const { return _minValue; }
    void SetRange(float min, float max);

    bool TakesPointer() const override { return _interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) const override { return _interactable; }
    void OnDrag(const PointerEvent& event) override;

    std::function<void(float)> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void Show();

    Ref<Node> _fill;
    Ref<Node> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = false;
    bool _vertical = false;
};

/// Keeps exactly one of the toggles that name it on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Ref<Component> _chosen;
};

/// Fields: isOn, onNode and offNode (active in that state only), group.
class Toggle final : public Component, public PointerHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetOn(bool on, Notify notify = Notify::Yes);

    void OnPointerClick(const PointerEvent& event) override;

    std::function<void(bool)> onValueChanged;

private:
    void OnCreate() override;
    void Apply(bool on, Notify notify);

    bool _isOn = false;
    Ref<Node> _onNode;
    Ref<Node> _offNode;
    Ref<ToggleGroup> _group;
};

/// Fields: caption (a text), list (an inactive node, shown in front of everything while open), item (the row within it
/// that is copied for each option; it holds a text, and may hold a child "Selected").
class Dropdown final : public Component, public PointerHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& GetOptions() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index, Notify notify = Notify::Yes);

    void OnPointerClick(const PointerEvent& event) override;

    std::function<void(int)> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override { Close(); }
    void ShowCaption();
    void Open();
    void Close();

    Ref<Text> _caption;
    Ref<Node> _list;
    Ref<Node> _item;
    std::vector<std::string> _options;
    int _value = 0;
    /// What was made for the open list: its rows, and the blocker behind it.
    std::vector<Ref<Node>> _made;
    float _fullHeight = 0;
};

/// One line of typed text, with the input method. Fields: label (a text), placeholder (a node), characterLimit.
class InputField final : public Component, public PointerHandler {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text, Notify notify = Notify::Yes);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }

    std::function<void(const std::string&)> onValueChanged;
    /// Enter was pressed; `onEndEdit` follows.
    std::function<void(const std::string&)> onSubmit;
    std::function<void(const std::string&)> onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { ReleaseKeyboard(); }
    void Update() override;
    void ReleaseKeyboard();
    void Insert(std::string_view typed);
    void Press(Key key);
    void Store(std::string text, int caret, Notify notify);
    void Show();

    Ref<Text> _label;
    Ref<Node> _placeholder;
    /// In code points, as servers count them; 0 is no limit. Text beyond it is dropped a whole character at a time.
    int _characterLimit = 0;

    std::string _text;
    std::string _composition;
    /// In code points, and always between two characters, as `TextBreaks` has them.
    int _caret = 0;
    Ref<Node> _caretNode;
    bool _focused = false;
    double _editedAt = 0;
};

}  // namespace Yoln::Engine
