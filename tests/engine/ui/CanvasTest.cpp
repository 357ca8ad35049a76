/*
 * Checks how a canvas turns its nodes into draw lists and how these look on screen. Most of the
 * tests build a small tree, draw a frame and read pixels measured from the middle of the screen.
 * Others ask `DrawFor` for the list of one camera: the number of batches shows what was merged,
 * and the revision shows whether anything was rebuilt. Colours are chosen so that a pixel tells
 * which node it came from.
 */
#include "CanvasFixture.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Text.h"
#include "support/engine/Pictures.h"

namespace Yoln::Testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class CanvasTest : public CanvasFixture {
protected:
    /// From the middle of the screen, y up.
    static glm::u8vec4 PixelAt(const Picture& picture, int x, int y) {
        // The middle is pixel (200, 200) and rows count downwards, so (48, -48) is read at (248,
        // 248).
        return picture.At({kSide / 2 + x, kSide / 2 - y});
    }

    // Makes a new texture of one pixel on each call. Two sprites from here therefore differ in
    // texture, even with equal colours.
    static SpritePtr Plain(glm::u8vec3 color) {
        return Sprite::Of(Texture::FromPicture({{1, 1}, {color.r, color.g, color.b, 255}}));
    }
};

// Counts how often the canvas asks for the mesh and leaves the building to `Image`, so it draws
// like a plain one.
struct CountingImage final : Image {
    void BuildMesh(GraphicMesh& mesh) override {
        ++builds;
        Image::BuildMesh(mesh);
    }

    int builds = 0;
};

TEST_F(CanvasTest, NestedMasksClipAndNestedGroupsFade) {
    Node* parent = &canvas->Owner();
    // Each pass nests one level deeper. The masks overlap in a square of 100, from -50 to 50, and
    // the alphas multiply to 0.25, which makes full red 0x40 over black.
    for (const Vec2& size : {Vec2(200, 100), Vec2(100, 200)}) {
        parent = &Node::Create("Mask", parent);
        parent->SetSize(size);
        parent->Add<RectMask>();
        parent->Add<CanvasGroup>().SetAlpha(0.5f);
    }
    Box("Red", Vec2(400), parent, kRed);
    const Picture picture = Draw();
    EXPECT_THAT(PixelAt(picture, 48, -48), IsColor(0x400000FF));
    // The inner mask cuts here, being 100 wide, and the outer one cuts the next point, being 100
    // high. Ignoring either mask would fail one of the two.
    EXPECT_THAT(PixelAt(picture, 52, 0), IsColor(0x000000FF));
    EXPECT_THAT(PixelAt(picture, 0, 52), IsColor(0x000000FF));
}

TEST_F(CanvasTest, OnlyWhatCrossesAMaskIsClippedAndTheRestSharesABatch) {
    Node& mask = Node::Create("Mask", canvas->Owner());
    mask.SetSize(Vec2(100));
    mask.Add<RectMask>();
    Box("Crossing", {200, 20}, mask, kRed);
    Box("Inside", Vec2(20), mask, {0, 1, 0, 1}).SetAnchoredPosition({0, 30});
    Box("Outside", Vec2(20), {}, {0, 1, 0, 1}).SetAnchoredPosition({0, 80});
    const Picture picture = Draw();
    EXPECT_THAT(PixelAt(picture, 45, 0), IsColor(0xFF0000FF));
    EXPECT_THAT(PixelAt(picture, 55, 0), IsColor(0x000000FF));
    EXPECT_THAT(PixelAt(picture, 0, 30), IsColor(0x00FF00FF));
    EXPECT_THAT(PixelAt(picture, 0, 80), IsColor(0x00FF00FF));
    // The crossing image needs a batch of its own for its clipping. "Inside" lies wholly within
    // the mask, needs no clipping and so can join "Outside", which has no mask at all.
    EXPECT_EQ(canvas->DrawFor(*camera)->batches.size(), 2);
}

TEST_F(CanvasTest, ParticlesAmongTheUiAreDrawnInSiblingOrderUntilTheyHaveGone) {
    // Equal colours at both ends of its life keep the particle green whenever the frame is taken,
    // and without additive blending the red cover stays pure red.
    Show(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "bursts": [{"count": 1}], "lifetime": 1,
        "stamp": "Square", "size": 100, "additive": false, "colorOverLife": ["#00FF00", "#00FF00"]},
        {"type": "ParticleImage"}]})");
    Box("Cover", {20, 20}, {}, kRed);
    const Picture during = Draw();
    EXPECT_THAT(PixelAt(during, 30, 30), IsColor(0x00FF00FF));
    EXPECT_THAT(PixelAt(during, 0, 0), IsColor(0xFF0000FF)) << "a later sibling is in front";
    Wait(1.1);
    EXPECT_THAT(PixelAt(Draw(), 30, 30), IsColor(0x000000FF));
}

TEST_F(CanvasTest, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        std::string_view fields;
        glm::ivec2 inside, outside;
    };
    // A fill of 0.3 covers 60 of 200 pixels from the left edge at -100, so it ends at -40. The
    // radial one covers 108 degrees clockwise from the top: (95, -20) lies at about 102 degrees
    // and (95, -40) at about 113.
    for (const auto& [fields, inside, outside] : {Case{R"("fillMethod": "Horizontal")", {-45, 0}, {-35, 0}},
                                                  Case{R"("fillMethod": "Radial")", {95, -20}, {95, -40}}}) {
        Node& node = Show(fmt::format(R"({{"name": "Fill", "sizeDelta": [200, 200],
            "components": [{{"type": "Image", "imageType": "Filled", "fillAmount": 0.3, {}}}]}})",
                                      fields));
        const Picture picture = Draw();
        EXPECT_THAT(PixelAt(picture, inside.x, inside.y), IsColor(0xFFFFFFFF)) << fields;
        EXPECT_THAT(PixelAt(picture, outside.x, outside.y), IsColor(0x000000FF)) << fields;
        // Removes the node at once, since the next case draws in the same place.
        DestroyImmediate(node);
    }
}

TEST_F(CanvasTest, CardsShareBatchesWithoutChangingWhatIsInFront) {
    const SpritePtr frame = Plain({0, 0, 255});
    const SpritePtr icon = Plain({0, 255, 0});
    for (int i = 0; i < 64; ++i) {
        Node& card = Box("Card", Vec2(48));
        // The centres run from -175 to 175 in steps of 50. Cards are 48 wide and so do not
        // overlap, which is what allows merging across cards.
        card.SetAnchoredPosition(Vec2(i % 8 - 4, i / 8 - 4) * 50.0f + 25.0f);
        card.Get<Image>().SetSprite(frame);
        Box("Icon", Vec2(30), card).Get<Image>().SetSprite(icon);
        Box("Badge", Vec2(10), card).Get<Image>().SetSprite(frame);
        Node::Create("Label", card).Add<Text>().SetText(".");
    }
    const Picture picture = Draw();
    // Frames, icons, badges and labels make one batch each for 256 graphics. Badges have the
    // frames' sprite but lie over the icons, so joining them to the frames would hide them.
    EXPECT_EQ(canvas->DrawFor(*camera)->batches.size(), 4);
    // The card centred on (125, 125) shows its badge 2 pixels above the centre, and its icon 10
    // pixels out, beyond the badge's half width of 5.
    EXPECT_THAT(PixelAt(picture, 125, 127), IsColor(0x0000FFFF));
    EXPECT_THAT(PixelAt(picture, 135, 135), IsColor(0x00FF00FF));
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuiltAndOnlyWhatShowsIsDrawn) {
    Node& node = Node::Create("Counted", canvas->Owner());
    node.SetSize(Vec2(10));
    const auto& image = node.Add<CountingImage>();
    Box("Clear", Vec2(10), {}, Color::Clear());
    Box("Shrunk", Vec2(10)).SetLocalScale(0);
    Box("Away", Vec2(10)).SetAnchoredPosition({900, 0});
    const DrawList& list = *canvas->DrawFor(*camera);
    // One quad, from the counted image. The others are fully transparent, scaled to nothing or far
    // beyond the screen's edge at 200, and add no vertices.
    EXPECT_EQ(list.vertices.size(), 4);

    // Copied as a value, because `list` is a reference and its revision may change with later
    // calls.
    const auto revision = list.revision;
    EXPECT_EQ(canvas->DrawFor(*camera)->revision, revision);
    node.SetAnchoredPosition({5, 5});
    EXPECT_GT(canvas->DrawFor(*camera)->revision, revision);
    // Moving a node changes the list but reuses its mesh. A new size, as below, does need another
    // build.
    EXPECT_EQ(image.builds, 1);
    node.SetSize(Vec2(20));
    canvas->DrawFor(*camera);
    EXPECT_EQ(image.builds, 2);
}

TEST_F(CanvasTest, AWorldCanvasSeenInPerspectiveShowsThroughARawImage) {
    const auto target = RenderTexture::Create({100, 100}, true);
    Camera& seeing = Node::Create("Seeing").Add<Camera>();
    seeing.targetTexture = target;
    seeing.background = Color::Clear();
    seeing.Owner().SetPosition({0, 0, -10});
    Canvas& stage = Node::Create("Stage").Add<Canvas>();
    stage.renderMode = Canvas::RenderMode::World;
    stage.worldCamera = seeing;
    // A third of the view's height, which is 20 tan 30°.
    Box("Card", Vec2(4), stage.Owner(), kRed);
    Node& label = Node::Create("Label", stage.Owner());
    label.SetSize({4, 2});
    label.SetAnchoredPosition({0, 4});
    Text& text = label.Add<Text>();
    text.SetText("十十");
    text.SetFontSize(2);

    Box("Ground", Vec2(400), {}, {0, 0, 1, 1});
    Node& shown = Node::Create("Shown", canvas->Owner());
    shown.SetSize(Vec2(200));
    shown.Add<RawImage>().SetTexture(target);
    const Picture picture = Draw();
    EXPECT_THAT(PixelAt(picture, 0, 0), IsColor(0xFF0000FF));
    // The view is about 11.5 units high and is shown on 200 pixels, so the card's 4 units become
    // about 69 pixels and its edge falls near 35, between this point and the next.
    EXPECT_THAT(PixelAt(picture, 32, 0), IsColor(0xFF0000FF));
    EXPECT_THAT(PixelAt(picture, 37, 0), IsColor(0x0000FFFF)) << "through what the camera left clear";
    EXPECT_THAT(PixelAt(picture, 150, 0), IsColor(0x0000FFFF));
    int inked = 0;
    for (int y = 60; y < 90; ++y) {
        // Requires both red and blue, so neither the blue ground nor the red card counts as ink.
        // The label's middle, 4 units up, is shown about 69 pixels above the centre, inside these
        // rows.
        for (int x = -40; x < 40; ++x) inked += PixelAt(picture, x, y).r > 200 && PixelAt(picture, x, y).b > 200;
    }
    EXPECT_GT(inked, 150) << "the text is drawn into the texture";
}

TEST_F(CanvasTest, SettingWhatIsShownAlreadyRebuildsNothing) {
    Image& image = Box("Image", Vec2(50)).Get<Image>();
    Node& raw = Node::Create("Raw", canvas->Owner());
    raw.SetSize(Vec2(50));
    RawImage& picture = raw.Add<RawImage>();
    picture.SetTexture(Plain({0, 255, 0})->texture);
    Text& text = Node::Create("Text", canvas->Owner()).Add<Text>();
    text.SetText("十");
    const auto again = [&] {
        image.SetColor(image.GetColor());
        image.SetFillAmount(image.FillAmount());
        image.SetSprite(image.GetSprite());
        picture.SetTexture(picture.GetTexture());
        picture.SetUvRect(picture.UvRect());
        text.SetText(text.GetText());
        text.SetAlignment(Alignment::Center);
        text.Owner().SetActive(true);
    };
    // Lets the first build finish before the revision is noted, so that a later difference can
    // come only from `again`.
    Step(true);
    const auto revision = canvas->DrawFor(*camera)->revision;
    for (int frame = 0; frame < 3; ++frame) {
        again();
        Step(true);
    }
    EXPECT_EQ(canvas->DrawFor(*camera)->revision, revision);
}

TEST_F(CanvasTest, ImagesWaitForTheirAtlasUnlessGivenAnotherSprite) {
    std::vector<SpriteAtlas::Answer> requests;
    // Keeps the answers instead of giving them, which holds the atlas back until the test calls
    // one.
    SpriteAtlas::SetRequestHandler([&](const std::string&, SpriteAtlas::Answer answer) { requests.push_back(answer); });
    const auto makeImage = [&] {
        return Show(R"({"name": "I", "sizeDelta": [9, 9], "components": [{"type": "Image", "sprite": "panel"}]})")
            .Find<Image>();
    };
    const Ref<Image> waiting = makeImage(), replaced = makeImage(), destroyed = makeImage();
    // With all three images waiting there is nothing to draw, and the result is null rather than
    // an empty list.
    EXPECT_EQ(canvas->DrawFor(*camera), nullptr);
    const SpritePtr other = Plain({1, 2, 3});
    replaced->SetSprite(other);
    DestroyImmediate(destroyed);

    // Three images share one request. The assertion stops the test here on failure, since the next
    // line reads the first element.
    ASSERT_EQ(requests.size(), 1);
    requests[0](Assets::Load<SpriteAtlas>("Atlas/UI"));
    // One batch is for the atlas and one for the other sprite. The late answer has to skip the
    // destroyed image and must not overwrite the sprite set in the meantime.
    EXPECT_EQ(canvas->DrawFor(*camera)->batches.size(), 2);
    EXPECT_EQ(waiting->GetSprite()->name, "panel");
    EXPECT_EQ(replaced->GetSprite(), other);
}

}  // namespace
}  // namespace Yoln::Testing
