#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace Yoln::Engine {

/// A row of a `RecyclingList`; added to each copy of a row template.
class ListItem final : public Component {
public:
    int Index() const { return _index; }

    /// For the owner's one-time set-up of a row.
    bool initialised = false;

private:
    friend class RecyclingList;

    int _index = -1;
    std::string _templateName;
    bool _pooled = false;
};

/// Beside a `ScrollView`: keeps rows only for what is in view. Rows may differ in template and height.
/// Fields: templates (nodes, known by their names), spacing, padding, direction.
class RecyclingList final : public Component {
public:
    enum class Direction { TopToBottom, BottomToTop, LeftToRight };
    /// Takes a row with `NewItem`, fills it and returns it.
    using RowMaker = std::function<Ref<ListItem>(int index)>;

    static void Describe(Fields<RecyclingList>& fields);

    void Init(int count, RowMaker makeRow);
    int Count() const { return static_cast<int>(_lengths.size()); }
    /// The rows in view are made again.
    void SetCount(int count, bool resetPosition);
    /// A row from that template's pool.
    ListItem& NewItem(std::string_view templateName);
    /// Gives back a row that was taken but is not one of the list's own rows.
    void Recycle(ListItem& item);
    Vec2 TemplateSize(std::string_view templateName) const;

    /// In order of index.
    std::vector<Ref<ListItem>> ShownItems() const;
    Ref<ListItem> ShownItem(int index) const;
    /// Brings that row to the start of the view, less `offset`, at once.
    void JumpTo(int index, float offset = 0);
    ScrollView& Scroll() const;

private:
    friend class ScrollView;

    void OnCreate() override;
    void LateUpdate() override { Fill(); }

    int Axis() const { return _direction == Direction::LeftToRight ? 0 : 1; }
    /// 1 when the rows run up their axis, -1 when they run down it.
    float Sign() const { return _direction == Direction::TopToBottom ? -1.0f : 1.0f; }
    Node& TemplateNamed(std::string_view templateName) const;
    /// Distances are along the list, from its start.
    float Scrolled() const;
    void SetScrolled(float distance);
    float MostScrolled() const;
    int RowAt(float distance) const;

    /// Makes the rows that have come into view and recycles those that have left it.
    void Fill();
    /// One step of that; false when nothing is left to do.
    bool FillOne();
    Ref<ListItem> MakeRow(int index);
    void Measure(const ListItem& row);
    void PlaceRows();
    void RecycleShown();

    std::vector<Ref<Node>> _templates;
    float _spacing = 0;
    Insets _padding;
    Direction _direction = Direction::TopToBottom;

    RowMaker _makeRow;
    /// Of every row; absent until it has been made once, when it counts as `_guess` long.
    std::vector<std::optional<float>> _lengths;
    float _guess = 0;
    /// Where each row starts and, last, where one more would.
    std::vector<float> _starts;
    /// Consecutive rows.
    std::deque<Ref<ListItem>> _shown;
    std::vector<Ref<ListItem>> _pool;
    bool _filling = false;
};

}  // namespace Yoln::Engine
