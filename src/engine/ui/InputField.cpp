/*
 * Edits one line of text from typed characters, keys and input method compositions. At most one
 * field holds the focus, and `focusedField` lets a new one send the old one away. In `Update` a
 * press outside ends the editing; otherwise the composition, typed text and keys are handled in
 * that order. Edits and caret moves meet in `Store`, which keeps the caret in range, redraws
 * through `Show` and then reports a change. The caret counts code points, not bytes.
 */
#include "engine/TextBreaks.h"
#include "engine/Utf8.h"
#include "engine/host/Host.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln::Engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
/// More characters than any field is wide.
constexpr int kMostShown = 160;

RunLocal<Ref<InputField>> focusedField;

// Both arguments are copies, so a handler may replace the callback or the field's text while it
// runs.
void Call(std::function<void(const std::string&)> callback, std::string text) {
    if (callback) callback(text);
}

// Looks at touches that began this frame; one that hits a child of the node is inside.
bool PressedOutside(const Node& node) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        if (touch.phase != TouchPhase::Began) return false;
        const Ref<Node> hit = Pointer::HitTest(touch.position);
        return !hit || !hit->IsWithin(node);
    });
}

/// Shows as much around the caret as fits, and answers the caret's place in that.
int ShowAround(Text& label, std::u32string_view characters, int caret) {
    // Only whole characters are shown: half a flag would read as a letter.
    const std::vector<std::size_t> places = TextBreaks::Characters(characters);
    const auto at = [&](int index) { return static_cast<int>(places[index]); };
    // The window starts at up to 160 code points on either side of the caret, which bounds how
    // often a long text is measured.
    int first = static_cast<int>(std::ranges::lower_bound(places, std::max(caret - kMostShown, 0)) - places.begin());
    int end = static_cast<int>(std::ranges::upper_bound(places, caret + kMostShown) - places.begin()) - 1;
    // Measuring sets the label, so the last try is also what stays on show. After a failed try the
    // right end gives way until it reaches the caret, then the left, which keeps the caret in
    // view.
    const auto fits = [&] {
        label.SetLiteral(Utf8::Encode(characters.substr(at(first), at(end) - at(first))));
        return first == end || label.PreferredWidth() <= label.Owner().Size().x;
    };
    while (!fits()) at(end) > caret ? --end : ++first;
    return caret - at(first);
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Add("label", &InputField::_label)
        .Add("placeholder", &InputField::_placeholder)
        .Add("characterLimit", &InputField::_characterLimit);
}

void InputField::SetText(std::string text, Notify notify) {
    if (_characterLimit > 0) text = TextBreaks::Shortened(text, _characterLimit);
    // Measured after shortening, so that the caret lands at the end of what is kept.
    const int end = Utf8::Length(text);
    Store(std::move(text), end, notify);
}

void InputField::Store(std::string text, int caret, Notify notify) {
    const bool changed = std::exchange(_text, text) != text;
    _caret = std::clamp(caret, 0, Utf8::Length(_text));
    // Restarts the blink, so the caret stays lit while someone types or moves it.
    _editedAt = Time::UnscaledNow();
    Show();
    // Comes last, so that a handler finds the text, caret and label already up to date.
    if (changed && notify == Notify::Yes) Call(onValueChanged, _text);
}

void InputField::Focus() {
    if (_focused || !IsActiveAndEnabled()) return;
    // The other field must let go first: its release clears the text entry, which would otherwise
    // cancel the one set below.
    if (const Ref<InputField> other = *focusedField) other->Unfocus();
    *focusedField = *this;
    _focused = true;
    const Ref<Canvas> canvas = Owner().FindInParents<Canvas>();
    Input::SetTextEntry(canvas ? canvas->ScreenRect(Owner()) : Rect{});
    // The text stays, but this puts the caret at its end and, with `_focused` now set, makes it
    // visible.
    SetText(_text, Notify::No);
}

void InputField::Unfocus() {
    if (!_focused) return;
    // Comes before `Show`, which then draws the field without caret or composition.
    ReleaseKeyboard();
    Show();
    Call(onEndEdit, _text);
}

// Leaves `focusedField` as it is. It may name a field that has already let go, on which `Unfocus`
// does nothing.
void InputField::ReleaseKeyboard() {
    if (!std::exchange(_focused, false)) return;
    _composition.clear();
    Input::SetTextEntry(std::nullopt);
}

void InputField::Update() {
    if (!_focused) return;
    if (PressedOutside(Owner())) return Unfocus();
    // While the input method is composing, the keys are its own.
    const bool composing = !_composition.empty() || !Input::Composition().empty();
    // `composing` was read above because this line overwrites the last frame's composition. A key
    // that ends a composition, such as Enter, thus still belongs to the input method.
    if (std::exchange(_composition, Input::Composition()) != Input::Composition()) Show();
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    // Works on a copy, as the handlers run by a key could affect the list. Escape or Enter can end
    // the focus midway, so it is tested for each key.
    for (const Key key : std::vector(Input::Keys())) {
        if (_focused && !composing) Press(key);
    }
    if (_focused && _caretNode) {
        // Lit for the first half of each second since the last edit: at 0.3 and 1.2 seconds, but
        // not at 0.7.
        const bool lit = std::fmod(Time::UnscaledNow() - _editedAt, kBlinkSeconds) < kBlinkSeconds / 2;
        _caretNode->Get<Image>().SetRendererAlpha(lit ? 1 : 0);
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string added = Utf8::Decode(typed);
    // Keeps the field to one line, even when the clipboard holds line breaks.
    std::erase_if(added, TextBreaks::IsControlOrSeparator);
    std::u32string characters = Utf8::Decode(_text);
    if (_characterLimit > 0) {
        // With a limit of 10 and 8 code points held, 2 remain; a text already over the limit
        // leaves 0, not a negative room.
        const int room = std::max(_characterLimit - static_cast<int>(characters.size()), 0);
        added.resize(TextBreaks::FitCharacters(added, room));
    }
    characters.insert(_caret, added);
    Store(Utf8::Encode(characters), _caret + static_cast<int>(added.size()), Notify::Yes);
}

void InputField::Press(Key key) {
    const std::u32string characters = Utf8::Decode(_text);
    const auto caret = static_cast<std::size_t>(_caret);
    const auto erase = [&](std::size_t first, std::size_t end) {
        // At either end of the text there is nothing to erase, and no change is reported.
        if (first == end) return;
        Store(Utf8::Encode(std::u32string(characters).erase(first, end - first)), static_cast<int>(first), Notify::Yes);
    };
    // Storing the same text moves the caret and restarts the blink without calling
    // `onValueChanged`.
    const auto moveTo = [this](std::size_t place) { Store(_text, static_cast<int>(place), Notify::No); };
    switch (key) {
        case Key::Backspace: return erase(TextBreaks::CharacterBefore(characters, caret), caret);
        case Key::Delete: return erase(caret, TextBreaks::CharacterAfter(characters, caret));
        case Key::Left: return moveTo(TextBreaks::CharacterBefore(characters, caret));
        case Key::Right: return moveTo(TextBreaks::CharacterAfter(characters, caret));
        case Key::Home: return moveTo(0);
        case Key::End: return moveTo(characters.size());
        case Key::Paste: return Insert(Host::Clipboard());
        case Key::Escape: return Unfocus();
        case Key::Enter:
            // Let go first, so that a handler can take the focus again for the next line.
            ReleaseKeyboard();
            Show();
            Call(onSubmit, _text);
            return Call(onEndEdit, _text);
    }
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty());
    if (!_label) return;
    // Without the focus the view starts at the beginning. With it, the caret follows the
    // composition: at 2 with 3 composed code points it is shown at 5.
    const int caret = _focused ? _caret + Utf8::Length(_composition) : 0;
    _label->SetWrap(false);
    // The composition is inserted into the shown text alone; `_text` gets it once it arrives as
    // typed text.
    const int shownCaret = ShowAround(*_label, Utf8::Decode(_text).insert(_caret, Utf8::Decode(_composition)), caret);

    if (_focused && !_caretNode) {
        _caretNode = Node::Create("Caret", _label->Owner());
        _caretNode->SetSize({kCaretWidth, _label->FontSize() * 1.1f});
        _caretNode->Add<Image>().SetColor(_label->GetColor());
    }
    if (!_caretNode) return;
    _caretNode->SetActive(_focused);
    // `shownCaret` counts within the shortened text that `ShowAround` left in the label, so the
    // label must not change in between.
    _caretNode->SetLocalPosition({_label->CaretPosition(shownCaret), 0});
}

}  // namespace Yoln::Engine
