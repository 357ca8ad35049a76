#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace Yoln::Engine {

/// A row of a `RecyclingList`; added to each copy of a row template.
class ListItem final : public Component {
public:
    int Index() const;
    const std::string& TemplateName() const;

    /// For the owner's one-time set-up of a row.
    bool initialised = false;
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
    bool IsInitialised() const;
    int Count() const;
    void SetCount(int count, bool resetPosition);
    /// A row from that template's pool.
    ListItem& NewItem(std::string_view templateName);
    /// Gives back a row that was taken but is not one of the list's own rows.
    void Recycle(ListItem& item);
    Vec2 TemplateSize(std::string_view templateName) const;

    std::vector<Ref<ListItem>> ShownItems() const;
    Ref<ListItem> ShownItem(int index) const;
    void RefreshShownItems();
    void OnItemSizeChanged(int index);
    /// Brings that row to the start of the view, less `offset`, at once.
    void JumpTo(int index, float offset = 0);
    ScrollView& Scroll() const;
};

}  // namespace Yoln::Engine
