/*
 * Exercises scrolling by drag, flick and wheel, then a list that shows thousands of rows through a
 * handful of reused nodes. MakeScroll and MakeList both build a view of 200 x 200, so expected
 * places are shares of the scroll range or distances from the top of the view.
 * NormalizedPosition().y is 1 at the top and 0 at the bottom. The template of a list row follows
 * from its index, which lets the tests work out heights in advance.
 */
#include "CanvasFixture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RecyclingList.h"

namespace Yoln::Testing {
namespace {

class ScrollTest : public CanvasFixture {
protected:
    /// A view of 200 x 200 whose content starts at its upper left corner.
    ScrollView& MakeScroll(std::string name, Vec2 contentSize, Ref<Node> parent = {}) {
        Node& node = Node::Create(std::move(name), parent ? *parent : canvas->Owner());
        node.SetSize(Vec2(200));
        node.Add<RectMask>();
        auto& scroll = node.Add<ScrollView>();
        scroll.content = Node::Create("Content", node);
        scroll.content->SetAnchor({0, 1});
        scroll.content->SetPivot({0, 1});
        scroll.content->SetSize(contentSize);
        return scroll;
    }

    /// Rows are "Short" (50) and, every third one, "Tall" (100), with 10 between them.
    RecyclingList& MakeList(int count, std::string_view direction = "TopToBottom") {
        auto& list = Show(fmt::format(R"({{"name": "List", "sizeDelta": [200, 200], "components": [
            {{"type": "RectMask"}}, {{"type": "ScrollView", "content": "Content"}},
            {{"type": "RecyclingList", "templates": ["Short", "Tall"], "spacing": 10, "direction": "{}"}}],
            "children": [{{"name": "Content", "sizeDelta": [200, 0]}},
                {{"name": "Short", "sizeDelta": [200, 50]}}, {{"name": "Tall", "sizeDelta": [200, 100]}}]}})",
                                      direction))
                         .Get<RecyclingList>();
        list.Init(count, [&list](int index) -> Ref<ListItem> {
            ListItem& row = list.NewItem(index % 3 == 2 ? "Tall" : "Short");
            // Nodes are reused, so the name is set again for each index; ScrollTo and IsShown look
            // rows up by it.
            row.Owner().name = fmt::format("Row{}", index);
            return row;
        });
        return list;
    }

    /// Down from the top of the view.
    static float TopOf(const RecyclingList& list, int index) {
        // The view's origin is its middle and y runs up, so its top edge is at 100: a row whose
        // top is at -50 lies 150 down.
        return 100 - list.ShownItem(index)->Owner().RectIn(list.Owner()).max.y;
    }
};

TEST_F(ScrollTest, ADragMovesTheContentAndCancelsTheClick) {
    auto& scroll = MakeScroll("Scroll", {200, 600});
    const auto& toggle = Box("Toggle", {200, 600}, scroll.content).Add<Toggle>();
    Drag("Toggle", {0, 100}, 0.1);
    // The range is 600 - 200 = 400, so a drag of 100 moves it by a quarter, from 1 to 0.75.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 0.01f);
    EXPECT_FALSE(toggle.IsOn());
    Tap("Toggle");
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ScrollTest, AFlickCoastsOvershootsAndSpringsBackToRest) {
    auto& scroll = MakeScroll("Scroll", {200, 600});
    float lowest = 1;
    scroll.onValueChanged = [&](Vec2 position) { lowest = std::min(lowest, position.y); };
    for (const auto& [phase, y] :
         {std::pair(TouchPhase::Began, 150), std::pair(TouchPhase::Moved, 220), std::pair(TouchPhase::Ended, 290)}) {
        Input::InjectTouch({0, phase, {200, y}});
        Step();
    }
    Wait(3);
    // Below 0 is beyond the bottom end, which shows that the flick went past it before coming
    // back.
    EXPECT_LT(lowest, -0.01f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);
    scroll.onValueChanged = [](Vec2) { ADD_FAILURE() << "still moving"; };
    Steps(3);
}

TEST_F(ScrollTest, TheWheelStopsAtTheEnds) {
    const auto& scroll = MakeScroll("Scroll", {200, 600});
    // The positions follow one another: a notch moves 0.4 of 400, or 160 units, and nine notches
    // either way stop at the ends.
    for (const auto& [notches, position] : {std::pair(-1, 0.6f), std::pair(-9, 0.0f), std::pair(9, 1.0f)}) {
        Input::InjectWheel(Vec2(200), {0, notches});
        Wait(1);
        EXPECT_NEAR(scroll.NormalizedPosition().y, position, 0.001f);
    }
}

TEST_F(ScrollTest, ANestedViewHandsTheOtherAxisToItsParent) {
    auto& outer = MakeScroll("Outer", {200, 600});
    auto& inner = MakeScroll("Inner", {600, 200}, outer.content);
    inner.Owner().SetAnchoredPosition({0, 200});
    std::swap(inner.horizontal, inner.vertical);
    // The larger part of the drag picks the axis and with it the view: 100 / 400 moves Inner, and
    // the 20 upwards is dropped, not passed to Outer.
    Drag("Inner", {-100, 20}, 0.1);
    EXPECT_NEAR(inner.NormalizedPosition().x, 0.25f, 0.01f);
    EXPECT_EQ(outer.NormalizedPosition().y, 1);
    Drag("Inner", {-20, 100}, 0.1);
    EXPECT_NEAR(inner.NormalizedPosition().x, 0.25f, 0.01f);
    EXPECT_NEAR(outer.NormalizedPosition().y, 0.75f, 0.01f);
}

TEST_F(ScrollTest, ALongListKeepsAFewRowsEndToEnd) {
    auto& list = MakeList(5000);
    for (int i = 0; i < 20; ++i) Drag("List", {0, 190}, 0.1);
    const auto shown = list.ShownItems();
    // 20 drags of 190 cover 3800. Three rows take 50 + 50 + 100 + 3 * 10 = 230, which makes about
    // 49 rows; 40 leaves some slack.
    EXPECT_GT(shown.front()->Index(), 40);
    for (const auto& row : shown | std::views::drop(1)) {
        const int before = row->Index() - 1;
        EXPECT_NEAR(TopOf(list, row->Index()) - TopOf(list, before), before % 3 == 2 ? 110 : 60, 0.01f);
    }
    EXPECT_LT(list.Scroll().content->ChildCount(), 14);
}

TEST_F(ScrollTest, RowsMeasuredAboveTheViewDoNotMoveWhatIsSeen) {
    auto& list = MakeList(5000);
    list.JumpTo(3000, 20);
    EXPECT_NEAR(TopOf(list, 3000), 20, 0.1f);
    // Row 2998 is a Short one above the view. The 30 it gains must be taken up above and not push
    // row 3000 down.
    list.ShownItem(2998)->Owner().SetSize({200, 80});
    Step();
    EXPECT_NEAR(TopOf(list, 3000), 20, 0.1f);
    list.JumpTo(4999);
    // The last row is 50 high and nothing follows it, so it stops at the bottom, 200 - 50, not at
    // the top.
    EXPECT_NEAR(TopOf(list, 4999), 150, 0.1f);
}

TEST_F(ScrollTest, ThePositionReadDuringAJumpHoldsAfterJumpingBack) {
    auto& list = MakeList(40);
    Node& content = *list.Scroll().content;
    list.JumpTo(30);
    const float there = content.AnchoredPosition().y;
    list.JumpTo(0);
    // Walks to the remembered place with a frame at each step, so that rows on the way are laid
    // out; if that shifted the content, row 30 would miss the top.
    for (int frame = 1; frame <= 10; ++frame) {
        content.SetAnchoredPosition({0, there * frame / 10});
        Step();
    }
    EXPECT_NEAR(TopOf(list, 30), 0, 0.1f);
}

TEST_F(ScrollTest, TheCountChangesWithOrWithoutAReset) {
    auto& list = MakeList(20, "BottomToTop");
    // Built upwards, row 0 rests on the bottom, 200 - 50 = 150 down, and row 1 is 60 above it.
    EXPECT_NEAR(TopOf(list, 0), 150, 0.01f);
    EXPECT_NEAR(TopOf(list, 1), 90, 0.01f);
    list.JumpTo(9);
    list.SetCount(30, false);
    EXPECT_NEAR(TopOf(list, 9), 150, 0.01f);
    // Row 9 no longer exists, so the list falls back to its start even without a reset.
    list.SetCount(2, false);
    EXPECT_NEAR(TopOf(list, 0), 150, 0.01f);
    list.SetCount(30, true);
    ScrollTo("List/Row25");
    EXPECT_TRUE(IsShown("Row25"));
    list.SetCount(0, true);
    EXPECT_THAT(list.ShownItems(), ::testing::IsEmpty());
}

TEST_F(ScrollTest, ARowLentToAnotherComesBackToItsPool) {
    auto& list = MakeList(1);
    ListItem& part = list.NewItem("Tall");
    part.Owner().SetParent(list.ShownItem(0)->Owner());
    list.Recycle(part);
    // A second return must do nothing. Were the item in the pool twice, both NewItem calls below
    // would hand it out.
    list.Recycle(part);
    EXPECT_EQ(list.ShownItem(0)->Owner().ChildCount(), 0);
    EXPECT_EQ(&list.NewItem("Tall"), &part);
    EXPECT_NE(&list.NewItem("Tall"), &part);
}

}  // namespace
}  // namespace Yoln::Testing
