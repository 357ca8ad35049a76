#pragma once

#include "engine/scene/Node.h"

namespace Yoln::Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

void ReadField(const FieldValue& value, Alignment& field);

/// Arranges the active children of its node. Fields: padding, alignment.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Insets Padding() const;
    void SetPadding(Insets padding);
    void SetAlignment(Alignment alignment);
};

/// Children in a line, each at its own size. Fields: spacing, reverse; controlWidth, controlHeight (give each child its
/// preferred size instead); expandWidth, expandHeight (share out the room that is left; across the line, fill it).
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const;
    void SetSpacing(float spacing);
};

class HorizontalLayout final : public LineLayout {};
class VerticalLayout final : public LineLayout {};

/// Children in equal cells, row by row. Fields: cellSize, spacing, columns (0: as many as fit).
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize() const;
    Vec2 Spacing() const;
    void SetColumns(int columns);
};

/// Overrides what its node asks of a layout; a negative size is unset. Fields: ignoreLayout, minSize, preferredSize,
/// maxSize, flexible (shares of the room that is left).
class LayoutElement final : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    void SetIgnoreLayout(bool ignore);
    Vec2 PreferredSize() const;
    void SetPreferredSize(Vec2 size);
};

/// Sizes its node to what its text, image or layout group prefers. Fields: horizontal, vertical.
class SizeFitter final : public Component {
public:
    static void Describe(Fields<SizeFitter>& fields);
};

/// Lays out that tree now instead of later in the frame.
void RebuildLayout(Node& node);

}  // namespace Yoln::Engine
