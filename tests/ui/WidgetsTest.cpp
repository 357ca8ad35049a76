/*
 * Exercises the widgets and UI helpers one at a time: buttons, tooltips, countdown, tier badge,
 * list filling, sprites, sheet animation, line breaks and mirrored images. Interactive tests put a
 * square node under the views' root and tap or hold it. Timed ones advance the clock with Wait or
 * with frames of a chosen length, so their limits can be checked to within a frame.
 */
#include "core/util/TimeHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "support/game/GameTest.h"
#include "ui/root/UiDefines.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/DuanweiAnim.h"
#include "ui/widgets/ImageMirror.h"
#include "ui/widgets/LoopAnimations.h"
#include "ui/widgets/ToolTipObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;

// Logs each call with a trailing space, so the order of shows and hides can be compared as one
// string.
struct TooltipLog final : Component, IToolTipContent {
    void OnTooltipShow(ToolTipObject&) override { log += "show "; }
    void OnTooltipHide(ToolTipObject&) override { log += "hide "; }
    std::string log;
};

class WidgetsTest : public GameTest {
protected:
    static Node& Patch() {
        Node& node = Node::Create("Patch", UiDefines::Instance().ViewsRoot());
        node.SetSizeDelta({200, 200});
        node.Add<Image>();
        return node;
    }
};

TEST_F(WidgetsTest, AShortPressClicksAndALongOneRepeatsInstead) {
    auto& button = ButtonObject::Get(Patch());
    std::vector<int> clicks;
    int presses = 0;
    // The 7 is handed back to the handler as a std::any, so the cast has to name the same type.
    button.SetOnClick([&](const std::any& argument) { clicks.push_back(std::any_cast<int>(argument)); }, 7);
    button.SetOnPress([&](Node&) { ++presses; });
    Tap("Patch");
    EXPECT_EQ(presses, 0);
    Hold("Patch", 0.6);
    EXPECT_GT(presses, 5);
    button.EnableClick = false;
    Tap("Patch");
    // A single entry: neither the long hold nor the tap with clicks disabled has added one.
    EXPECT_THAT(clicks, ElementsAre(7));
}

TEST_F(WidgetsTest, ATapAcrossSlowFramesIsStillATap) {
    constexpr double kStalled = 0.5;
    constexpr double kSlow = 0.2;
    Node& node = Patch();
    int clicks = 0;
    ButtonObject::Get(node).SetOnClick([&] { ++clicks; });
    const auto& tooltip = node.Add<TooltipLog>();
    auto& trigger = node.Add<ToolTipObject>();
    // The content is found through the node that carries it, here the trigger's own.
    trigger.m_content = node;
    trigger.clickTrigger = true;
    const Vec2 point = ShownPart(node)->Center();
    // The lift may have come at the start of the last frame: only the frames before it were surely held.
    TapAt(point, {kStalled});
    // Of the 0.4 s only the first 0.2 s was surely held, which is short enough for a tap.
    TapAt(point, {kSlow, kSlow});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tooltip.log, "show show ");
    // Still down once the stalled frames had passed, the finger was held through them.
    TapAt(point, {kStalled, kStalled, kFrameSeconds});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tooltip.log, "show show ");
}

TEST_F(WidgetsTest, AHeldTooltipShowsOnlyAfterItsDelay) {
    Node& node = Patch();
    const auto& content = node.Add<TooltipLog>();
    auto& trigger = node.Add<ToolTipObject>();
    trigger.m_content = node;
    trigger.pressTrigger = true;
    Hold("Patch", 0.2);
    Wait(1);
    Hold("Patch", 0.5);
    // The first hold is too short to show anything, yet its release still hides. The second
    // outlasts the delay, which lies between 0.2 and 0.5 s.
    EXPECT_EQ(content.log, "hide show hide ");
}

TEST_F(WidgetsTest, ARefusedClickRestartsTheDebounce) {
    std::vector<bool> accepted;
    for (const double gap : {1.0, 0.3, 0.3, 0.4}) {
        Wait(gap);
        accepted.push_back(UIUtils::IsOverClickInterval());
    }
    // The third call comes 0.6 s after the accepted one but only 0.3 s after the refused one, so
    // it is refused too. A gap of 0.4 s is enough.
    EXPECT_THAT(accepted, ElementsAre(true, false, false, true));
}

TEST_F(WidgetsTest, ACountdownCanBeRestartedFromItsOwnEnd) {
    auto& label = Patch().Add<UICountDown>();
    int finished = 0;
    // This end time has already passed. Were its callback to run, the final count would show an
    // extra 100.
    label.StartCountDown(TimeHelper::TimestampSeconds() - 1, [&] { finished += 100; });
    // The restart happens inside the end callback, so finishing the old countdown must not wipe
    // out the new one. Waiting 100 s covers both, 90 + 2.
    label.StartCountDown(TimeHelper::TimestampSeconds() + 90,
                         [&] { label.StartCountDown(TimeHelper::TimestampSeconds() + 2, [&] { ++finished; }); });
    EXPECT_EQ(label.countDownString, "1分30秒");
    Wait(100);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.countDownString, "");
}

TEST_F(WidgetsTest, ATierBadgeStopsShortOfItsSwitchAndAnUpgradePlaysOnFromIt) {
    // The scale grows by 1 per second from 0, so at any moment it equals the clip's position in
    // seconds.
    auto& badge = Build(R"({"name": "Badge", "components": [{"type": "DuanweiAnim"}, {"type": "ClipPlayer",
        "clip": {"keys": {".": {"scale": {"0": 0, "2": 2}}}}}]})")
                      .Get<DuanweiAnim>();
    auto& clip = badge.Owner().Get<ClipPlayer>();
    double finishedAt = -1;
    badge.onFinished = [&] { finishedAt = clock.seconds; };
    // (2 s / speed 1) x 0.84 x 0.9
    const double start = clock.seconds;
    badge.Play();
    // Just short of the stop at 1.512 s; the next wait takes the clock to 1.55 s, just past it.
    Wait(1.45);
    EXPECT_LT(finishedAt, 0);
    Wait(0.1);
    EXPECT_NEAR(finishedAt - start, 1.512, kFrameSeconds);
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_NEAR(badge.Owner().LocalScale().x, 1.512, 0.05);

    finishedAt = -1;
    const double upgrade = clock.seconds;
    badge.PlayUpGrade();
    // The upgrade picks up at 2 x 0.84 = 1.68, so 0.32 s of the clip is left to play.
    EXPECT_NEAR(badge.Owner().LocalScale().x, 1.68, 0.05);
    Wait(0.4);
    EXPECT_NEAR(finishedAt - upgrade, 0.32, kFrameSeconds);

    badge.SetDuanweiNoPlay();
    EXPECT_FALSE(clip.IsPlaying());
    // Goes straight to the pose in which a normal play ends, without playing.
    EXPECT_NEAR(badge.Owner().LocalScale().x, 1.512, 0.05);
}

TEST_F(WidgetsTest, FillingReusesTheTemplateAndSparesLeadingChildren) {
    Node& root = Build(R"({"name": "list", "children": [{"name": "head"}, {"name": "row"}]})");
    GameObjectUtils::FillChildren(
        root, std::vector{"a", "b", "c"}, [](const char* tag, Node& row) { row.tag = tag; }, 1);
    // Child 0 is the spared head and the template row becomes "a", so "c" is child 3.
    EXPECT_EQ(root.Child(3).tag, "c");
    GameObjectUtils::FillChildren(root, 0, nullptr, 1);
    // The extra rows are gone, but the template stays, inactive, for the next filling.
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_TRUE(root.Child("head").IsActive());
    EXPECT_FALSE(root.Child("row").IsActive());
    // Sparing both children leaves no row to serve as the template.
    EXPECT_THROW(GameObjectUtils::FillChildren(root, 1, nullptr, 2), std::invalid_argument);
}

TEST_F(WidgetsTest, ASlowSpriteDoesNotReplaceOneAskedForLater) {
    auto& image = Patch().Get<Image>();
    // Three requests for one image in a row: the last must win, however late the earlier ones
    // finish.
    UIUtils::SetSpriteFromAtlas(image, "HeroIcon", "absent");
    UIUtils::SetSpriteFromAtlas(image, "Card", "ruili");
    UIUtils::SetOderFlag(image, 4);
    bool reported = false;
    UIUtils::SetUISprite(Patch().Get<Image>(), "absent", {}, [&] { reported = true; });
    Wait(1);
    EXPECT_THAT(image.GetSprite()->name, ::testing::StartsWith("flag_o"));
    // The callback does not run for a sprite that cannot be found.
    EXPECT_FALSE(reported);
}

TEST_F(WidgetsTest, ASheetOfThreeRowsShowsEveryRow) {
    const auto& image = Build(R"({"name": "sheet", "components": [{"type": "RawImage"},
        {"type": "TextureSheetAnimation", "m_tiles": [2, 3], "m_speed": 10}]})")
                            .Get<RawImage>();
    // Starts with the top row, since only changes are recorded below. UV y counts from the bottom,
    // so row 2 of 3 is the top one.
    std::vector<int> rows{2};
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        const int row = static_cast<int>(std::lround(image.UvRect().min.y * 3));
        if (row != rows.back()) rows.push_back(row);
    }
    EXPECT_THAT(rows, ElementsAre(2, 1, 0, 2));
}

TEST_F(WidgetsTest, ForcedLineBreaksCountCharactersAndNeedPunctuation) {
    // Without punctuation the text comes back unchanged, although it is longer than the limit.
    EXPECT_EQ(UIUtils::NewlineFake("一二三四五", 2), "一二三四五");
    EXPECT_EQ(UIUtils::NewlineFake("一二，四\n五六七", 2), "一二\n，四\n\n五六七\n");
    EXPECT_EQ(UIUtils::NewlineFake("一，二", 0), "一，二");
    // The flag is made of two code points and fills a line of two by itself, so the break falls
    // before it and not inside it.
    EXPECT_EQ(UIUtils::NewlineFake("一🇨🇳，四", 2), "一\n🇨🇳\n，四\n\n") << "a flag is not split";
}

TEST_F(WidgetsTest, AMirroredImageRunsItsTextureBackFromTheSeam) {
    auto& image = Node::Create("mirror").Add<ImageMirror>();
    image.SetSprite(Sprite::Of(Texture::FromPicture({{64, 32}, std::vector<std::uint8_t>(64 * 32 * 4)})));
    image.SetMirrorType(ImageMirror::MirrorType::Quarter);
    image.SetNativeSize();
    // The picture is mirrored both ways, so its native size is twice 64 x 32.
    EXPECT_EQ(image.Owner().Size(), Vec2(128, 64));
    const auto built = [&](Image::Type type, Vec2 size) {
        image.SetType(type);
        image.Owner().SetSize(size);
        GraphicMesh mesh;
        // Fills the mesh directly, so vertices can be checked without drawing a frame.
        image.OnPopulateMesh(mesh);
        return mesh;
    };

    const GraphicMesh simple = built(Image::Type::Simple, {128, 64});
    ASSERT_EQ(simple.vertices.size(), 9u);
    EXPECT_EQ(simple.indices.size(), 24u);
    // Nine vertices form a 3 x 3 grid of four quads. Number 4 is the centre, where the mirrored
    // parts meet at the picture's far corner; the outer corners return to 0.
    EXPECT_EQ(simple.vertices[4].uv, Vec2(1, 1));
    EXPECT_EQ(simple.vertices[8].uv, Vec2(0, 0));

    const GraphicMesh tiled = built(Image::Type::Tiled, {80, 32});
    ASSERT_EQ(tiled.vertices.size(), 8u);
    // 80 units hold one tile of 64 and a quarter of the next. That second tile is mirrored and
    // runs back from 1 to 1 - 16 / 64 = 0.75.
    EXPECT_EQ(tiled.vertices[6].uv, Vec2(0.75f, 1));
    EXPECT_TRUE(built(Image::Type::Tiled, {0, 32}).vertices.empty());
    // 1000 x 1000 tiles of four vertices each would make 4 million, so the mesh has to be limited.
    EXPECT_LE(built(Image::Type::Tiled, {64000, 32000}).vertices.size(), 65000u);
    // A filled image produces no mesh here.
    EXPECT_TRUE(built(Image::Type::Filled, {128, 64}).vertices.empty());
}

}  // namespace
}  // namespace Yoln::Testing
