#pragma once

#include "engine/scene/Node.h"

namespace Yoln::Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

void ReadField(const FieldValue& value, Alignment& field);

/// Where an alignment lies in a box: 0 at the left and the bottom, 1 at the right and the top.
Vec2 AlignmentPoint(Alignment alignment);

/// A component that sizes or places nodes. It acts in the frame's layout phase, when something under it has changed.
class LayoutController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    std::uint64_t _settledRevision = 0;
    Vec2 _settledSize{0};
};

/// Arranges the active children of its node. Fields: padding, alignment.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void SetAlignment(Alignment alignment);

    /// The room that the children need along that axis (0 is x), padding included.
    virtual float PreferredLength(int axis) const = 0;
    /// Sizes and places the children along one axis. Widths are settled before any height.
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<Node*> Members() const;
    float PaddingAlong(int axis) const;
    /// How far from the left or top edge a run of that length starts, given the padding and the alignment.
    float StartOf(int axis, float length) const;
    static void Place(Node& child, int axis, float start, float length);

private:
    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
};

/// Children in a line, each at its own size. Fields: spacing, reverse; controlWidth, controlHeight (give each child its
/// preferred size instead); expandWidth, expandHeight (share out the room that is left; across the line, fill it).
/// A child that is stretched across the line stays so.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
    float ShareOf(const Node& child) const;
    float LengthOf(const Node& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
    float _spacing = 0;
    bool _reverse = false;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row. Fields: cellSize, spacing, columns (0: as many as fit).
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 Spacing() const { return _spacing; }

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnsFor(int count) const;
    /// The length that that many cells take up, without the padding.
    float Span(int axis, int count) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
};

/// Overrides what its node asks of a layout; a negative size is unset. Fields: ignoreLayout, preferredSize, maxSize,
/// flexible (shares of the room that is left).
class LayoutElement final : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    void SetIgnoreLayout(bool ignore);
    Vec2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vec2 size);
    bool IgnoresLayout() const { return _ignoreLayout; }
    Vec2 Flexible() const { return _flexible; }
    /// That length, kept between the least and the most that it allows.
    float Limit(int axis, float length) const;

private:
    bool _ignoreLayout = false;
    Vec2 _preferredSize{-1};
    Vec2 _maxSize{-1};
    Vec2 _flexible{-1};
};

/// Sizes its node to what its text, image or layout group prefers. Fields: horizontal, vertical.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool Fits(int axis) const { return axis == 0 ? _horizontal : _vertical; }

private:
    bool _horizontal = false;
    bool _vertical = false;
};

/// Lays out that tree now instead of later in the frame.
void RebuildLayout(Node& node);

}  // namespace Yoln::Engine
