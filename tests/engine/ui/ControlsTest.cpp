/*
 * Drives sliders, toggles, dropdowns and text fields with simulated taps, drags and keys, then
 * checks their values, callbacks and visible text. Controls are built from JSON under the
 * fixture's canvas, where a unit is a pixel, so distances in a test can be worked out by hand.
 * Callbacks append to local lists, which are compared as a whole to catch extra or misordered
 * calls as well as missing ones.
 */
#include "engine/ui/Controls.h"

#include "CanvasFixture.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public CanvasFixture {
protected:
    // The label is 100 wide with a font size of 20, so five full-width characters fit, while the
    // limit allows 8. Tests of scrolling depend on that difference.
    InputField& MakeField() {
        return Show(R"({"name": "Field", "sizeDelta": [100, 40], "components": [{"type": "Image"},
            {"type": "InputField", "label": "Label", "placeholder": "Hint", "characterLimit": 8}], "children": [
            {"name": "Hint"}, {"name": "Label", "sizeDelta": [100, 40],
             "components": [{"type": "Text", "fontSize": 20, "alignment": "Left"}]}]})")
            .Get<InputField>();
    }

    // Injects the whole sequence before one step, so the field has to handle several keys in a
    // single frame, in order.
    void Hit(std::initializer_list<Key> keys) {
        for (const Key key : keys) Input::InjectKey(key);
        Step();
    }
};

TEST_F(ControlsTest, OnlyAnInteractableSliderTakesThePointer) {
    const auto makeSlider = [&](bool interactable, Node& parent) -> Slider& {
        return Build(fmt::format(R"({{"name": "Slider", "sizeDelta": [200, 40], "components": [{{"type": "Image"}},
            {{"type": "Slider", "fill": "Fill", "maxValue": 10, "wholeNumbers": true, "interactable": {}}}],
            "children": [{{"name": "Fill", "anchorMin": [0, 0], "anchorMax": [1, 1]}}]}})",
                                 interactable),
                     parent)
            .Get<Slider>();
    };
    auto& button = Box("Button", Vec2(300)).Add<Toggle>();
    const Slider& bar = makeSlider(false, button.Owner());
    // The middle of the screen, where the slider covers the toggle. The tap has to pass through
    // the disabled slider to its parent.
    TapAt(Vec2(200));
    EXPECT_TRUE(button.IsOn());
    EXPECT_EQ(bar.Value(), 0);

    const Slider& slider = makeSlider(true, button.Owner());
    // From the middle, 63 pixels lead to 163 of 200, or 8.15 of 10, which rounds to 8. The fill
    // follows the rounded value and is 160 wide, not 163.
    Drag(slider.Owner(), {63, 0});
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_THAT(FrameOf(slider.Owner().Child("Fill")), IsFrame(0, 0, 160, 40));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Node& group = Show(R"({"name": "Group", "components": [{"type": "ToggleGroup"}], "children": [
        {"name": "A", "sizeDelta": [50, 50], "components": [{"type": "Image"}, {"type": "Toggle", "group": ".."}]},
        {"name": "B", "sizeDelta": [50, 50], "position": [100, 0, 0],
         "components": [{"type": "Image"}, {"type": "Toggle", "group": "..", "isOn": true}]}]})");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B"}) {
        // The handlers are set after building, so the initial state of "B" is not recorded. `name`
        // is captured by value because the loop variable changes.
        group.Get<Toggle>(name).onValueChanged = [&, name](bool on) {
            changes.push_back(fmt::format("{} {}", name, on));
        };
    }
    // Tapping the toggle that is on changes nothing, so the first and last taps leave no entry.
    // The middle one turns "B" off before "A" goes on.
    for (const char* name : {"B", "A", "A"}) Tap(name);
    EXPECT_THAT(changes, ElementsAre("B false", "A true"));
}

TEST_F(ControlsTest, ADropdownOpensInFrontAndClosesOnAChoiceOrATapOutside) {
    auto& dropdown = Show(R"({"name": "Dropdown", "sizeDelta": [100, 40], "components": [{"type": "Image"},
        {"type": "RectMask"}, {"type": "Dropdown", "caption": "Caption", "list": "List", "item": "List/Item"}],
        "children": [{"name": "Caption", "components": [{"type": "Text"}]},
        {"name": "List", "active": false, "position": [0, -100, 0], "sizeDelta": [100, 120],
         "components": [{"type": "VerticalLayout"}], "children": [
            {"name": "Item", "sizeDelta": [100, 40], "components": [{"type": "Image"}],
             "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})")
                         .Get<Dropdown>();
    // Comes later among the siblings and covers the place where the list opens, which also lies
    // outside the dropdown's own mask. The choice below succeeds only if the open list escapes
    // both.
    Box("Later", {400, 150}).SetAnchoredPosition({0, -110});
    std::vector<int> choices;
    dropdown.onValueChanged = [&](int index) { choices.push_back(index); };
    dropdown.SetOptions({"甲", "乙", "丙"});
    // Sets a value without calling back, so `choices` holds just what the player picked.
    dropdown.SetValue(1, Notify::No);

    Tap("Dropdown");
    Tap("List/Item[2]");
    EXPECT_EQ(TextOf("Dropdown"), "丙");
    Tap("Dropdown");
    EXPECT_EQ(TextOf("List"), "甲 乙 丙");
    // A corner that neither the list nor "Later" reaches. The list closes and no second choice is
    // reported.
    TapAt({5, 395});
    EXPECT_FALSE(Find("List"));
    EXPECT_THAT(choices, ElementsAre(2));
}

TEST_F(ControlsTest, AFieldEditsByCharacterAndShowsWhatIsAroundTheCaret) {
    InputField& field = MakeField();
    Type("Field", "一二三\n四五六七八九");
    EXPECT_EQ(field.GetText(), "一二三四五六七八");
    EXPECT_EQ(TextOf("Label"), "四五六七八");
    EXPECT_FALSE(Find("Hint"));
    // Left and Backspace remove 七, and Delete at the end does nothing. Backspace at the start does
    // nothing either, and the last Delete removes 一. With the caret at the start, the label shows
    // the first five characters.
    Hit({Key::Left, Key::Backspace, Key::End, Key::Delete, Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(field.GetText(), "二三四五六八");
    EXPECT_EQ(TextOf("Label"), "二三四五六");
}

TEST_F(ControlsTest, AFieldStepsOverWholeCharactersAndCutsBetweenThem) {
    InputField& field = MakeField();
    Type("Field", "🇨🇳");
    Hit({Key::Backspace});
    EXPECT_EQ(field.GetText(), "") << "one backspace takes the whole flag";
    EXPECT_TRUE(Find("Hint"));

    // A thumb with its skin tone, a flag, a family: each one character to the player.
    Type("Field", "👍🏽🇨🇳👍");
    // Right steps over the thumb together with its skin tone, so Delete meets the flag. Stopping
    // between the two code points would remove the tone instead.
    Hit({Key::Home, Key::Right, Key::Delete});
    EXPECT_EQ(field.GetText(), "👍🏽👍");
    Hit({Key::End, Key::Left, Key::Backspace});
    EXPECT_EQ(field.GetText(), "👍");
    field.SetText("");
    Type("Field", "👨‍👩‍👧x");
    Hit({Key::End, Key::Left, Key::Backspace});
    EXPECT_EQ(field.GetText(), "x");
    EXPECT_EQ(TextOf("Label"), "x");

    // The limit counts code points: the third flag would end halfway, so it is not taken at all.
    field.SetText("");
    Type("Field", "一二三🇨🇳🇯🇵🇰🇷");
    EXPECT_EQ(field.GetText(), "一二三🇨🇳🇯🇵");
    // Setting the text obeys the limit too: five flags are 10 code points, and four fill the 8
    // exactly.
    field.SetText("🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳");
    EXPECT_EQ(field.GetText(), "🇨🇳🇨🇳🇨🇳🇨🇳");
}

TEST_F(ControlsTest, AFieldTakesNoSeparatorThatWouldEndItsLine) {
    InputField& field = MakeField();
    // These are eight code points, within the limit, so the separators must be dropped for what
    // they are and not for lack of room.
    Type("Field", "上\u0085中\u2028下\u2029\r\n");
    EXPECT_EQ(field.GetText(), "上中下");
}

TEST_F(ControlsTest, EnterSubmitsAndATapOutsideOnlyEndsTheEdit) {
    InputField& field = MakeField();
    std::vector<std::string> heard;
    field.onEndEdit = [&](const std::string& text) { heard.push_back("end " + text); };
    field.onSubmit = [&](const std::string& text) {
        heard.push_back("submit " + text);
        // Focusing again inside the callback starts a new edit, and the field has to keep it
        // although the submitted edit still ends afterwards.
        field.Focus();
    };
    Type("Field", "hi", true);
    EXPECT_TRUE(field.IsFocused());
    TapAt(Vec2(5));
    EXPECT_FALSE(field.IsFocused());
    // Enter reports the submit and then the end of that edit. The tap outside ends the second edit
    // without submitting it.
    EXPECT_THAT(heard, ElementsAre("submit hi", "end hi", "end hi"));
}

}  // namespace
}  // namespace Yoln::Testing
