/*
 * Places a group's children in a line, with widths and heights handled in separate calls. Along
 * _axis each child starts from LengthOf and the space left over is split by ShareOf; across it
 * each child is fitted to the room by itself. PreferredLength adds up the same LengthOf, so what
 * the group asks for agrees with what its children start from.
 */
#include "engine/ui/LayoutSystem.h"

namespace Yoln::Engine {
namespace {

bool IsStretched(const Node& child, int axis) {
    return child.AnchorMin()[axis] != child.AnchorMax()[axis];
}

float Limited(const Node& child, int axis, float length) {
    const auto* element = EnabledOn<LayoutElement>(child);
    return element ? element->Limit(axis, length) : length;
}

}  // namespace

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Add("spacing", &LineLayout::_spacing)
        .Add("reverse", &LineLayout::_reverse)
        .Add("controlWidth", &LineLayout::_controlWidth)
        .Add("controlHeight", &LineLayout::_controlHeight)
        .Add("expandWidth", &LineLayout::_expandWidth)
        .Add("expandHeight", &LineLayout::_expandHeight);
}

void LineLayout::SetSpacing(float spacing) {
    if (std::exchange(_spacing, spacing) != spacing) Owner().MarkChanged(Change::Layout);
}

// A flexible value of 0 or more wins, so 0 keeps a child rigid even in a group that expands. A
// negative one leaves the choice to the group.
float LineLayout::ShareOf(const Node& child) const {
    const auto* element = EnabledOn<LayoutElement>(child);
    if (element && element->Flexible()[_axis] >= 0) return element->Flexible()[_axis];
    return Expands(_axis) ? 1 : 0;
}

float LineLayout::LengthOf(const Node& child, int axis) const {
    // The size that a flexible child has is what we last gave it, so that cannot be what it starts from.
    if (axis == _axis && ShareOf(child) > 0) {
        // A negative preferred size counts as 0, and a child without an enabled element starts
        // from 0 and lives on its share alone.
        const auto* element = EnabledOn<LayoutElement>(child);
        return element ? element->Limit(axis, std::max(element->PreferredSize()[axis], 0.0f)) : 0;
    }
    return Controls(axis) ? LayoutSystem::Preferred(child, axis) : LayoutSystem::OwnLength(child, axis);
}

float LineLayout::PreferredLength(int axis) const {
    const std::vector<Node*> members = Members();
    float length = 0;
    for (const Node* child : members) {
        if (axis == _axis) {
            // Spacing goes before each child but the first: three of 40 with spacing 5 make 130,
            // before padding.
            length += LengthOf(*child, axis) + (child == members.front() ? 0 : _spacing);
        } else if (Controls(axis) || !IsStretched(*child, axis)) {
            // A stretched child that the group does not control gets its length from the group, so
            // it has no say in how long the group should be.
            length = std::max(length, LengthOf(*child, axis));
        }
    }
    return length + PaddingAlong(axis);
}

void LineLayout::Arrange(int axis) {
    if (axis == _axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

void LineLayout::ArrangeAlong() {
    std::vector<Node*> members = Members();
    if (_reverse) std::ranges::reverse(members);
    std::vector<float> lengths;
    float shares = 0;
    for (const Node* child : members) {
        lengths.push_back(LengthOf(*child, _axis));
        shares += ShareOf(*child);
    }
    const auto total = [&] {
        return std::reduce(lengths.begin(), lengths.end()) + _spacing * static_cast<float>(std::ssize(members) - 1);
    };
    const float spare = Owner().Size()[_axis] - PaddingAlong(_axis) - total();
    // With 320 of room, spacing 10, a rigid child of 60 and two starting at 0 with shares 1 and 3,
    // the total is 80 and the spare 240, so they get 60 and 180. When there is too little room
    // nothing shrinks, and the line overflows.
    for (std::size_t i = 0; spare > 0 && shares > 0 && i < members.size(); ++i) {
        lengths[i] = Limited(*members[i], _axis, lengths[i] + spare * ShareOf(*members[i]) / shares);
    }

    // Measured again, since the children have grown, and a limit may have left some of the spare
    // unused.
    float start = StartOf(_axis, total());
    for (std::size_t i = 0; i < members.size(); ++i) {
        Place(*members[i], _axis, start, lengths[i]);
        start += lengths[i] + _spacing;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    const float room = Owner().Size()[axis] - PaddingAlong(axis);
    for (Node* child : Members()) {
        if (IsStretched(*child, axis) && !Expands(axis) && !Controls(axis)) continue;
        float length = Expands(axis) ? Limited(*child, axis, room) : LengthOf(*child, axis);
        // A controlled child is cut to the room: one that prefers 140 in a room of 100 gets 100,
        // while an uncontrolled one that does not expand keeps its own length.
        if (Controls(axis)) length = std::min(length, Limited(*child, axis, room));
        Place(*child, axis, StartOf(axis, length), length);
    }
}

}  // namespace Yoln::Engine
