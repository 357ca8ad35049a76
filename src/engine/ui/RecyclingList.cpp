/*
 * Shows a long list through a small set of reused nodes. Scrolling moves the content node; Fill
 * then gives back rows that lie outside the view and its margin, and asks the row maker for
 * missing ones, one per step. A made row is measured, and its length replaces the guess in
 * _lengths, from which PlaceRows derives _starts, the content's length and the positions of the
 * shown rows. Fill does nothing until Init has supplied a row maker.
 */
#include "engine/ui/RecyclingList.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/ui/LayoutSystem.h"

namespace Yoln::Engine {
namespace {

/// Rows are kept this far beyond both ends of the view, for what sticks out of them.
constexpr float kMargin = 150;
/// How many rows before its target a jump measures, so that scrolling there by hand would end at the same place.
constexpr int kRowsMeasuredForJump = 48;
/// Bounds the work of one fill, should the rows turn out to have no length.
constexpr int kMostStepsPerFill = 400;

/// Pins the node to one edge of its parent along that axis.
void AnchorTo(Node& node, int axis, float edge) {
    // Read first and set again last, so that the node keeps its length whatever the new anchors do
    // to it.
    const float length = node.Size()[axis];
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    min[axis] = max[axis] = edge;
    node.SetAnchors(min, max);
    LayoutSystem::SetLength(node, axis, length);
}

void MoveTo(Node& node, int axis, float coordinate) {
    Vec2 position = node.AnchoredPosition();
    position[axis] = coordinate;
    node.SetAnchoredPosition(position);
}

/// Sets a flag for as long as it lives, even if a row's maker throws.
class Raised {
public:
    // The earlier value comes back at the end, not plain false, so a nested use leaves the outer
    // one's flag raised.
    explicit Raised(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields.Add("templates", &RecyclingList::_templates)
        .Add("spacing", &RecyclingList::_spacing)
        .Add("padding", &RecyclingList::_padding)
        .Add("direction", &RecyclingList::_direction, {"TopToBottom", "BottomToTop", "LeftToRight"});
}

void RecyclingList::OnCreate() {
    for (const auto& original : _templates) {
        if (original->IsActiveInHierarchy()) original->SetActive(false);
    }
}

ScrollView& RecyclingList::Scroll() const {
    return Owner().Get<ScrollView>();
}

void RecyclingList::Init(int count, RowMaker makeRow) {
    _makeRow = std::move(makeRow);
    Node& content = *Scroll().content;
    // The content is held by the edge where the rows begin: 1, the top, for TopToBottom and 0
    // otherwise. A change of its length then leaves that edge in place, and its anchored position
    // gives the scrolled distance directly.
    const float edge = Sign() > 0 ? 0 : 1;
    Vec2 pivot = content.Pivot();
    pivot[Axis()] = edge;
    content.SetPivot(pivot);
    AnchorTo(content, Axis(), edge);
    _guess = 0;
    // The mean length of the templates: two of 80 and 120 give a guess of 100.
    for (const auto& original : _templates) _guess += original->Size()[Axis()] / static_cast<float>(_templates.size());
    SetCount(count, true);
}

void RecyclingList::SetCount(int count, bool resetPosition) {
    // Comes before the resize, since PlaceRows looks up _starts by the index of each shown row,
    // and a smaller count would leave some of those out of range.
    RecycleShown();
    // Without a reset, measured lengths stay with their index, so the scrolled distance still
    // means much the same place.
    if (resetPosition) _lengths.clear();
    _lengths.resize(std::max(count, 0));
    PlaceRows();
    if (resetPosition) Scroll().StopMovement();
    // A drag in progress keeps its position unless a reset is asked for. Otherwise the list is
    // pulled back if it has become too short for where it stood.
    if (resetPosition || !Scroll().IsDragging()) SetScrolled(resetPosition ? 0 : std::min(Scrolled(), MostScrolled()));
    Fill();
}

Node& RecyclingList::TemplateNamed(std::string_view templateName) const {
    for (const auto& original : _templates) {
        if (original->name == templateName) return *original;
    }
    throw std::out_of_range(fmt::format("{} has no template \"{}\"", Description(), templateName));
}

Vec2 RecyclingList::TemplateSize(std::string_view templateName) const {
    return TemplateNamed(templateName).Size();
}

ListItem& RecyclingList::NewItem(std::string_view templateName) {
    // References to destroyed rows must go first, because the search below looks inside each one.
    std::erase_if(_pool, [](const Ref<ListItem>& item) { return !item; });
    // The row given back last, so that a refresh finds each row much as it left it.
    const auto spare = std::find_if(_pool.rbegin(), _pool.rend(),
                                    [&](const auto& item) { return item->_templateName == templateName; });
    ListItem& item = spare != _pool.rend()
                         ? **spare
                         : Instantiate(TemplateNamed(templateName), Scroll().content).GetOrAdd<ListItem>();
    std::erase(_pool, Ref<ListItem>(item));
    item._templateName = templateName;
    item._pooled = false;
    item.Owner().SetActive(true);
    return item;
}

void RecyclingList::Recycle(ListItem& item) {
    // A second call for the same row ends here, so the pool cannot hold it twice.
    if (std::exchange(item._pooled, true)) return;
    item._index = -1;
    item.Owner().SetActive(false);
    item.Owner().SetParent(Scroll().content);
    _pool.emplace_back(item);
}

void RecyclingList::RecycleShown() {
    // Rows 3, 4, 5 enter the pool as 5, 4, 3. NewItem searches from the pool's end, so a refill
    // that starts at row 3 gets the node that showed row 3 before.
    for (const auto& row : std::exchange(_shown, {}) | std::views::reverse) {
        if (row) Recycle(*row);
    }
}

std::vector<Ref<ListItem>> RecyclingList::ShownItems() const {
    return {_shown.begin(), _shown.end()};
}

Ref<ListItem> RecyclingList::ShownItem(int index) const {
    const auto row = std::ranges::find_if(_shown, [&](const auto& item) { return item && item->_index == index; });
    return row == _shown.end() ? nullptr : *row;
}

void RecyclingList::JumpTo(int index, float offset) {
    if (Count() == 0 || _filling) return;
    index = std::clamp(index, 0, Count() - 1);
    Scroll().StopMovement();
    RecycleShown();
    // A jump to row 100 makes those of rows 52 to 99 that have no length yet, and gives each back
    // at once. Count() is asked again on each round because the row maker may change it.
    for (int i = std::max(index - kRowsMeasuredForJump, 0); i < std::min(index, Count()); ++i) {
        if (_lengths[i]) continue;
        const Raised filling(_filling);
        if (const Ref<ListItem> row = MakeRow(i)) Recycle(*row);
    }
    // Twice: how far the list can scroll is known only once the rows at its end have been measured.
    for (int pass = 0; pass < 2 && index < Count(); ++pass) {
        // Row 0 stands for distance 0 and not for its own start, so that the padding before it
        // comes into view as well.
        SetScrolled(std::clamp((index == 0 ? 0 : _starts[index]) - offset, 0.0f, MostScrolled()));
        Fill();
    }
}

float RecyclingList::Scrolled() const {
    // Scrolling by 300 puts the content at +300 for TopToBottom and at -300 for the other
    // directions; both read as 300 here.
    return -Sign() * Scroll().content->AnchoredPosition()[Axis()];
}

void RecyclingList::SetScrolled(float distance) {
    MoveTo(*Scroll().content, Axis(), -Sign() * distance);
}

float RecyclingList::MostScrolled() const {
    return std::max((Scroll().content->Size() - Scroll().Viewport().Size())[Axis()], 0.0f);
}

int RecyclingList::RowAt(float distance) const {
    // With starts 0, 100, 200 for two rows, distance 150 finds 200 at position 2, which means row
    // 1. Distances outside the list clamp to its first or last row, so there must be at least one.
    const auto after = std::ranges::upper_bound(_starts, distance) - _starts.begin();
    return std::clamp(static_cast<int>(after) - 1, 0, Count() - 1);
}

void RecyclingList::Fill() {
    // The flag turns away calls that arrive while a row is being made, such as from a row maker
    // that calls SetCount.
    if (!_makeRow || _filling || Count() == 0) return;
    const Raised filling(_filling);
    // A row destroyed or recycled from outside would break the run of consecutive rows that
    // FillOne relies on, so the whole run is made again.
    if (!std::ranges::all_of(_shown, [](const auto& row) { return row && !row->_pooled; })) RecycleShown();
    // Shown rows may have changed length since the last fill, which shifts what is in view.
    for (const auto& row : _shown) Measure(*row);
    for (int step = 0; step < kMostStepsPerFill && IsAlive() && Count() > 0;) {
        if (!FillOne()) break;
        ++step;
    }
}

bool RecyclingList::FillOne() {
    // Worked out anew at each step, as measuring the previous row may have moved the starts.
    const int first = RowAt(Scrolled() - kMargin);
    const int last = RowAt(Scrolled() + Scroll().Viewport().Size()[Axis()] + kMargin);
    while (!_shown.empty() && _shown.front()->_index < first) {
        Recycle(*_shown.front());
        _shown.pop_front();
    }
    while (!_shown.empty() && _shown.back()->_index > last) {
        Recycle(*_shown.back());
        _shown.pop_back();
    }

    // Gaps before the shown rows are closed first, then those after. With rows 4 to 6 shown and 3
    // to 8 wanted, the steps make 3, 7 and 8.
    const bool atFront = !_shown.empty() && _shown.front()->_index > first;
    const int index = atFront ? _shown.front()->_index - 1 : _shown.empty() ? first : _shown.back()->_index + 1;
    const Ref<ListItem> row = index <= last ? MakeRow(index) : nullptr;
    if (!row) return false;
    _shown.insert(atFront ? _shown.begin() : _shown.end(), row);
    // MakeRow measured the row before it joined _shown, so it has not been placed yet.
    PlaceRows();
    return true;
}

Ref<ListItem> RecyclingList::MakeRow(int index) {
    // A copy, so that the function survives if it calls Init and replaces _makeRow while it runs.
    const RowMaker makeRow = _makeRow;
    const Ref<ListItem> row = makeRow(index);
    if (!row) return nullptr;
    // The row maker may have lowered the count, which would leave this index outside _lengths.
    if (index >= Count()) {
        Recycle(*row);
        return nullptr;
    }
    row->_index = index;
    AnchorTo(row->Owner(), Axis(), Sign() > 0 ? 0 : 1);
    // The layout has to settle before Measure reads the length.
    RebuildLayout(row->Owner());
    Measure(*row);
    return row;
}

void RecyclingList::Measure(const ListItem& row) {
    const float length = row.Owner().Size()[Axis()];
    const auto before = std::exchange(_lengths[row._index], length);
    if (before == length) return;
    // A row before the view pushes the others along; the content follows, so that nothing is seen to move.
    if (_starts[row._index + 1] <= Scrolled()) SetScrolled(Scrolled() + length - before.value_or(_guess));
    // Has to follow the shift above, which compares against the old starts. A row before the view
    // that was guessed at 100 and measures 130 has moved the scrolled distance on by 30.
    PlaceRows();
}

void RecyclingList::PlaceRows() {
    const int axis = Axis();
    const Vec2 low(_padding.left, _padding.bottom);
    const Vec2 high(_padding.right, _padding.top);
    _starts.assign(1, (Sign() > 0 ? low : high)[axis]);
    // Padding 5, spacing 10 and lengths 100 and 50 give starts 5, 115 and 175. The content's
    // length then drops the spacing after the last row: 165 plus the padding at the end.
    for (const auto& length : _lengths) _starts.push_back(_starts.back() + length.value_or(_guess) + _spacing);
    const float end = _starts.back() - (Count() > 0 ? _spacing : 0) + (Sign() > 0 ? high : low)[axis];
    LayoutSystem::SetLength(*Scroll().content, axis, end);

    for (const auto& row : _shown) {
        Node& node = row->Owner();
        // The pivot as a fraction from the row's starting edge. Running down, a row of 100 that
        // starts at 200 with pivot 0.25 is placed at -(200 + 75) = -275.
        const float pivot = Sign() > 0 ? node.Pivot()[axis] : 1 - node.Pivot()[axis];
        MoveTo(node, axis, Sign() * (_starts[row->_index] + pivot * node.Size()[axis]));
    }
}

}  // namespace Yoln::Engine
