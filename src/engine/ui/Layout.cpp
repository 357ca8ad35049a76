/*
 * Holds the arithmetic by which groups place their children, and the settings that steer it. A
 * group gathers its members, works out where their run starts from padding and alignment, and puts
 * each one down with `Place`, one axis at a time. Setters report a layout change and move nothing
 * themselves; `LayoutSystem` calls `Arrange` later. Distances run from the left and from the top,
 * whereas node positions grow upwards, hence the changes of sign on axis 1.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Roster.h"
#include "engine/ui/LayoutSystem.h"

namespace Yoln::Engine {

void ReadField(const FieldValue& value, Alignment& field) {
    // Must keep the order of the enum, as the index found is cast to it.
    constexpr std::string_view kNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                           "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    field = static_cast<Alignment>(value.AsChoice(kNames));
}

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The names form rows of three from the top. `Right` is 5: column 2, row 1, so (2, 1) / 2 =
    // (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void RebuildLayout(Node& node) {
    LayoutSystem::Rebuild(node);
}

void LayoutController::OnEnable() {
    Roster<LayoutController>::Join(*this);
    Service<LayoutSystem>();
}

void LayoutController::OnDisable() {
    Roster<LayoutController>::Leave(*this);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding).Add("alignment", &LayoutGroup::_alignment);
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    if (std::exchange(_alignment, alignment) != alignment) Owner().MarkChanged(Change::Layout);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (Node& child = Owner().Child(i); LayoutSystem::TakesPart(child)) members.push_back(&child);
    }
    return members;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

// In a width of 300 with 10 of padding on each side, a centred run of 200 leaves 80 spare and
// starts at 10 + 40 = 50. A run that is too long makes the spare negative, so when centred it
// sticks out equally on both sides.
float LayoutGroup::StartOf(int axis, float length) const {
    const float spare = Owner().Size()[axis] - PaddingAlong(axis) - length;
    const Vec2 point = AlignmentPoint(_alignment);
    // The alignment point is 1 at the top, but this distance is measured down from there.
    return axis == 0 ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

// Pins the child to the left or top edge along this axis and leaves its other axis alone. The
// anchors go first, because `SetLength` works from the stretch between them.
void LayoutGroup::Place(Node& child, int axis, float start, float length) {
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    child.SetAnchors(anchorMin, anchorMax);
    LayoutSystem::SetLength(child, axis, length);
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot. On y, a start of 20, a length of 50 and a pivot of 0.5
    // give -20 - 50 + 25 = -45.
    position[axis] = (axis == 0 ? start : -start - length) + length * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Add("cellSize", &GridLayout::_cellSize)
        .Add("spacing", &GridLayout::_spacing)
        .Add("columns", &GridLayout::_columns);
}

int GridLayout::ColumnsFor(int count) const {
    constexpr float kSlack = 0.01f;
    // One spacing is added because the last column has none after it: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing that third
    // column.
    const float room = Owner().Size().x - PaddingAlong(0) + _spacing.x + kSlack;
    const int fitting = static_cast<int>(room / std::max(_cellSize.x + _spacing.x, 1.0f));
    // At least 1, even without children, since callers divide by it. No more than the children, so
    // that a short row is aligned by its real width.
    return std::max(1, std::min(_columns > 0 ? _columns : fitting, count));
}

float GridLayout::Span(int axis, int count) const {
    if (count == 0) return 0;
    const int columns = ColumnsFor(count);
    // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3.
    const int cells = axis == 0 ? columns : (count + columns - 1) / columns;
    return static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis];
}

float GridLayout::PreferredLength(int axis) const {
    return PaddingAlong(axis) + Span(axis, static_cast<int>(Members().size()));
}

void GridLayout::Arrange(int axis) {
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    // Depends on the node's width, which is why widths must be settled before the rows are placed.
    const int columns = ColumnsFor(count);
    const float start = StartOf(axis, Span(axis, count));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(axis == 0 ? i % columns : i / columns);
        Place(*members[i], axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Add("preferredSize", &LayoutElement::_preferredSize)
        .Add("maxSize", &LayoutElement::_maxSize)
        .Add("flexible", &LayoutElement::_flexible);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) != ignore) Owner().MarkChanged(Change::Layout);
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    if (std::exchange(_preferredSize, size) != size) Owner().MarkChanged(Change::Layout);
}

float LayoutElement::Limit(int axis, float length) const {
    // A limit of 0 is a real one; a negative limit is unset.
    return _maxSize[axis] >= 0 ? std::min(length, _maxSize[axis]) : length;
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("horizontal", &SizeFitter::_horizontal).Add("vertical", &SizeFitter::_vertical);
}

}  // namespace Yoln::Engine
