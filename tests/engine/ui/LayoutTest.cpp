/*
 * Builds small node trees, lets the layout components place them and compares the frames with sums
 * worked out by hand. A frame is x, y, width and height inside the parent, with y running down
 * from the top. Step plays a frame, while RebuildLayout settles a node at once without one.
 */
#include "CanvasFixture.h"
#include "engine/ui/Text.h"

namespace Yoln::Testing {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AScreenCanvasHasItsSizeAsSoonAsItIsEnabled) {
    Node& root = Build(R"({"name": "Root", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [500, 1000]}],
        "children": [{"name": "Page", "anchorMin": [0, 0], "anchorMax": [1, 1]}]})");
    // The 400 screen fits 500 x 1000 at 0.8 across and 0.4 down; the smaller is taken, and 400 /
    // 0.4 makes the page 1000 each way. No Step comes first, so the size must be there already.
    EXPECT_FLOAT_EQ(root.Get<Canvas>().ScaleFactor(), 0.4f);
    EXPECT_THAT(FrameOf(root.Child("Page")), IsFrame(0, 0, 1000, 1000));
}

TEST_F(LayoutTest, ARowFollowsItsChildrenAndThenComesToRest) {
    Node& row = Show(R"({"name": "Row", "sizeDelta": [0, 60], "components": [
        {"type": "HorizontalLayout", "spacing": 10, "padding": [5, 0, 15, 0], "alignment": "Left"},
        {"type": "SizeFitter", "horizontal": true}]})");
    Node& a = Box("A", {40, 20}, row);
    Node& b = Box("B", {30, 40}, row);
    Box("Aside", {500, 500}, row).Add<LayoutElement>().SetIgnoreLayout(true);
    // A scale of 0 hides A but keeps its place: 5 + 40 + 10 puts B at 55, and 30 + 15 more make
    // the row 100.
    a.SetLocalScale(0);
    Step();
    EXPECT_EQ(row.Size().x, 100);
    EXPECT_THAT(FrameOf(b), IsFrame(55, 10, 30, 40));

    b.SetSiblingIndex(0);
    Step();
    EXPECT_THAT(FrameOf(b), IsFrame(5, 10, 30, 40));
    // An inactive child gives up its width and its spacing, leaving 5 + 30 + 15 = 50.
    a.SetActive(false);
    Step();
    EXPECT_EQ(row.Size().x, 50);

    const auto revision = canvas->Owner().Revision(Change::Look);
    // A layout that kept changing sizes would raise the revision on these idle frames.
    Steps(2);
    EXPECT_EQ(canvas->Owner().Revision(Change::Look), revision);
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftAndGiveItBack) {
    Node& row = Show(R"({"name": "Row", "sizeDelta": [400, 50],
        "components": [{"type": "HorizontalLayout", "expandHeight": true}], "children": [
        {"name": "Fixed", "sizeDelta": [100, 10]},
        {"name": "One", "components": [{"type": "LayoutElement", "flexible": 1}]},
        {"name": "Two", "components": [{"type": "LayoutElement", "flexible": 2}]}]})");
    RebuildLayout(row);
    EXPECT_THAT(FrameOf(row.Child("Two")), IsFrame(200, 0, 200, 50));
    row.SetSize({250, 50});
    RebuildLayout(row);
    // Now 150 are left after Fixed, shared 50 and 100 by weight; the widths of the last pass must
    // not count.
    EXPECT_THAT(FrameOf(row.Child("Two")), IsFrame(150, 0, 100, 50));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    Node& grid = Show(R"({"name": "Grid", "sizeDelta": [250, 0], "components": [
        {"type": "GridLayout", "cellSize": [100, 40], "spacing": 10, "alignment": "Top"},
        {"type": "SizeFitter", "vertical": true}]})");
    for (int i = 0; i < 5; ++i) Box("Cell", Vec2(1), grid);
    Step();
    // Two cells and a gap take 210 of 250; a third would need 320. Five cells make 3 rows: 3 * 40
    // + 2 * 10 = 140.
    EXPECT_EQ(grid.Size().y, 140);
    EXPECT_THAT(FrameOf(grid.Child(3)), IsFrame(130, 50, 100, 40));
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextInOnePass) {
    Node& column = Show(R"({"name": "Column", "sizeDelta": [300, 0],
        "components": [{"type": "VerticalLayout"}, {"type": "SizeFitter", "vertical": true}], "children": [
        {"name": "Bubble", "components": [
            {"type": "VerticalLayout", "padding": 10, "controlWidth": true, "controlHeight": true},
            {"type": "SizeFitter", "horizontal": true, "vertical": true},
            {"type": "LayoutElement", "maxSize": [120, -1]}],
         "children": [{"name": "Words", "components": [{"type": "Text", "fontSize": 20, "text": "一二"}]}]},
        {"name": "Next", "sizeDelta": [10, 10]}]})");
    Step();
    EXPECT_THAT(FrameOf(column.Child("Bubble")), IsFrame(0, 0, 60, 45));

    column.Get<Text>("Bubble/Words").SetText("一二三四五六七八九十百");
    // Only the bubble is named, yet Next must move too, so the rebuild has to reach the column
    // above.
    RebuildLayout(column.Child("Bubble"));
    // The limit of 120 leaves 100 for text, five ideographs a line; eleven need 3 lines, 3 * 25 +
    // 20 = 95.
    EXPECT_THAT(FrameOf(column.Child("Bubble")), IsFrame(0, 0, 120, 95));
    EXPECT_THAT(FrameOf(column.Child("Next")), IsFrame(0, 95, 10, 10));
}

}  // namespace
}  // namespace Yoln::Testing
