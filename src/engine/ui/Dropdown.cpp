/*
 * Shows a list of options that is open exactly while `_made` holds nodes. Opening fills it with a
 * blocker and one row copied from the item for each option; a click on either closes the list, and
 * a row also sets the value. Closing destroys those nodes and hides the list, which stays for the
 * next opening.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Yoln::Engine {
namespace {

constexpr int kListSortingOrder = 30000;
/// Larger than any screen, in canvas units.
constexpr float kBlockerSize = 20000;

class ClickRelay final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (onClick) onClick();
    }

    std::function<void()> onClick;
};

/// Takes off the list's height what its rows do not need.
void Shorten(Node& list, float fullHeight) {
    // Back to full height first, or each opening would start from the height the last one left.
    list.SetSize({list.Size().x, fullHeight});
    const Ref<ScrollView> scroll = list.FindInChildren<ScrollView>();
    if (!scroll || !scroll->content) return;
    RebuildLayout(list);
    // The layout must be rebuilt before these sizes are read. A viewport of 400 with 250 of rows
    // takes 150 off the list; with 600 of rows nothing is taken off.
    const float spare = scroll->Viewport().Size().y - scroll->content->Size().y;
    list.SetSize(list.Size() - Vec2(0, std::max(spare, 0.0f)));
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Add("caption", &Dropdown::_caption).Add("list", &Dropdown::_list).Add("item", &Dropdown::_item);
}

void Dropdown::OnEnable() {
    if (!_options.empty()) ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open rows hold indices into the old options, so they go first.
    Close();
    _options = std::move(options);
    SetValue(_value, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    // The upper bound is applied first: with no options it is -1, which the lower bound then lifts
    // to 0. With 3 options, 7 becomes 2.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    const bool changed = std::exchange(_value, index) != index;
    ShowCaption();
    if (!changed || notify == Notify::No) return;
    // Calls a copy, so the callback may replace `onValueChanged` while it runs.
    if (const auto callback = onValueChanged) callback(index);
}

void Dropdown::ShowCaption() {
    if (_caption) _caption->SetLiteral(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (_made.empty() && !_options.empty()) Open();
}

void Dropdown::Open() {
    Node& blocker = Node::Create("Blocker", _list);
    // First among its siblings, so it is drawn behind the rows.
    blocker.SetSiblingIndex(0);
    blocker.SetSize(Vec2(kBlockerSize));
    blocker.Add<LayoutElement>().SetIgnoreLayout(true);
    blocker.Add<Image>().SetColor(Color::Clear());
    blocker.Add<ClickRelay>().onClick = Bind([this] { Close(); });
    _made.emplace_back(blocker);

    _item->SetActive(false);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Node& row = Instantiate(*_item, _item->Parent());
        row.SetActive(true);
        row.FindInChildren<Text>()->SetLiteral(_options[index]);
        if (const Ref<Node> mark = row.Find("Selected")) mark->SetActive(index == _value);
        row.Add<ClickRelay>().onClick = Bind([this, index] {
            // Closed first, so `onValueChanged` finds the list already shut.
            Close();
            SetValue(index);
        });
        _made.emplace_back(row);
    }
    _list->GetOrAdd<Canvas>().sortingOrder = kListSortingOrder;
    _list->SetActive(true);
    // Taken once, before Shorten first changes the height.
    if (_fullHeight == 0) _fullHeight = _list->Size().y;
    Shorten(*_list, _fullHeight);
}

void Dropdown::Close() {
    if (_made.empty()) return;
    // `_made` is emptied before anything is destroyed, so a Close arriving meanwhile returns at
    // once.
    for (const auto& node : std::exchange(_made, {})) Destroy(node);
    if (_list) _list->SetActive(false);
}

}  // namespace Yoln::Engine
