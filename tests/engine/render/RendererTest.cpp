/*
 * Draws rectangles through cameras into a 64 by 64 picture and compares single pixels. A Patch
 * hands its DrawList to one camera; Pixel runs a frame first, so changes made before it are drawn,
 * then reads the capture. kLeft covers columns 0 to 31, so where it is used column 10 is covered
 * and column 50 shows the background. Expected colours are written as 0xRRGGBBAA.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Rect kWhole{{-1, -1}, {1, 1}}, kLeft{{-1, -1}, {0, 1}};
constexpr int kSide = 64;

/// One rectangle in clip space, for one camera.
struct Patch final : FlatSource {
    // Once the camera is destroyed its Ref gives null, which matches no camera, so a left-over
    // patch draws nothing.
    const DrawList* DrawFor(const Camera& drawing) override { return camera.Get() == &drawing ? &list : nullptr; }
    int SortingOrder() const override { return order; }

    Ref<Camera> camera;
    DrawList list;
    int order = 0;
};

class RendererTest : public EngineTest {
protected:
    // Set in the constructor so that the size stands before googletest calls SetUp.
    RendererTest() { options.width = options.height = kSide; }

    static Camera& AddCamera(Camera::RenderType type = Camera::RenderType::Base) {
        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.renderType = type;
        return camera;
    }
    static Patch& AddPatch(Camera& camera, Rect where, Color color, TexturePtr texture = {}) {
        Patch& patch = Node::Create("Patch").Add<Patch>();
        patch.camera = camera;
        // uv doubles as the mix factor: (0, 0) gives the rectangle's min and (1, 1) its max, so
        // for kLeft the corner (1, 0) lands at (0, -1).
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            patch.list.vertices.push_back({Vec3(glm::mix(where.min, where.max, uv), 0), uv, ToBytes(color)});
        }
        patch.list.indices = {0, 1, 2, 0, 2, 3};
        patch.list.batches.push_back({.texture = std::move(texture), .indexCount = 6});
        return patch;
    }
    glm::u8vec4 Pixel(int x, int y = kSide / 2) {
        Step();
        return Renderer::Capture().At({x, y});
    }
};

TEST_F(RendererTest, StacksDrawInOrderAndOverlaysStandAloneWithoutABase) {
    Camera& first = AddCamera(Camera::RenderType::Overlay);
    Camera& second = AddCamera(Camera::RenderType::Overlay);
    Camera& base = AddCamera();
    base.background = kBlue;
    AddPatch(first, kLeft, kRed);
    AddPatch(second, kLeft, kGreen);
    EXPECT_THAT(Pixel(10), IsColor(0x0000FFFF)) << "not in the stack";

    // The last in the stack is drawn on top, so the red of `first` hides the green until `first`
    // is destroyed.
    base.stack = {second, first};
    EXPECT_THAT(Pixel(10), IsColor(0xFF0000FF));
    DestroyImmediate(first.Owner());
    EXPECT_THAT(Pixel(10), IsColor(0x00FF00FF));
    // With no base left the overlay draws by itself, on black and not on the base's blue.
    base.SetEnabled(false);
    EXPECT_THAT(Pixel(10), IsColor(0x00FF00FF));
    EXPECT_THAT(Pixel(50), IsColor(0x000000FF));
}

TEST_F(RendererTest, BatchesAreSortedClippedGreyedAndUploadedAgainWhenRevised) {
    Camera& camera = AddCamera();
    Patch& front = AddPatch(camera, kWhole, kRed);
    front.order = 1;
    // The clip counts y from the bottom and Pixel from the top: 32 to 64 in the clip is the upper
    // half, so row 10 shows red and row 50 the grey behind it.
    front.list.batches[0].clip = Rect{{0, 32}, {64, 64}};
    AddPatch(camera, kWhole, kGreen).list.batches[0].shader = Material::Shader::UiGray;
    EXPECT_THAT(Pixel(10, 10), IsColor(0xFF0000FF));
    EXPECT_THAT(Pixel(10, 50), IsColor(0x969696FF));

    for (FlatVertex& vertex : front.list.vertices) vertex.color = ToBytes(kBlue);
    // Without a new revision the renderer may go on using the vertices it has already uploaded.
    ++front.list.revision;
    EXPECT_THAT(Pixel(10, 10), IsColor(0x0000FFFF));
    EXPECT_EQ(Renderer::DrawCalls(), 2);
}

TEST_F(RendererTest, TexturesStandUprightAndTransparentTexelsLeaveNoFringe) {
    Camera& camera = AddCamera();
    camera.background = kRed;
    const Picture redOverClearGreen{{1, 2}, {255, 0, 0, 255, 0, 255, 0, 0}};
    AddPatch(camera, kWhole, {}, Texture::FromEncoded(redOverClearGreen.EncodePng(), "test"));
    // Row 32 lies between the two texels, where filtering mixes both. Red over red must stay pure;
    // a trace of the clear texel's green would show.
    EXPECT_THAT(Pixel(10, 32), IsColor(0xFF0000FF));
    camera.background = kBlue;
    EXPECT_THAT(Pixel(10, 2), IsColor(0xFF0000FF));
    EXPECT_THAT(Pixel(10, 61), IsColor(0x0000FFFF));
}

TEST_F(RendererTest, AQuarterSizeTextureReadsTheMeanOfItsTexelsWithNoDarkFringe) {
    // Of every four columns the middle two are opaque red, the others clear green. Without mipmaps each pixel would
    // read the red pair alone.
    for (const int side : {256, 258}) {
        Picture stripes = Picture::Blank({side, side});
        for (int x = 0; x < side; ++x) {
            const glm::u8vec4 color =
                x % 4 == 1 || x % 4 == 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 0);
            for (int y = 0; y < side; ++y) std::copy_n(&color[0], 4, &stripes.rgba[(y * side + x) * 4]);
        }
        Camera& camera = AddCamera();
        camera.background = kBlue;
        AddPatch(camera, kWhole, {}, Texture::FromPicture(std::move(stripes)));
        EXPECT_THAT(Pixel(10), IsColor(0x80007FFF)) << side;
        // The old patch stays but has no camera left, so it cannot cover the next round's.
        DestroyImmediate(camera.Owner());
    }
}

TEST_F(RendererTest, CoverageWrittenAfterTheFirstDrawShows) {
    const auto glyphs = Texture::ForGlyphs({2, 2});
    AddPatch(AddCamera(), kWhole, kGreen, glyphs);
    EXPECT_THAT(Pixel(61, 2), IsColor(0x000000FF));
    const std::uint8_t full = 255;
    // Covers the upper right texel alone, so the lower right stays black.
    glyphs->WriteCoverage({1, 0}, {1, 1}, &full);
    EXPECT_THAT(Pixel(61, 2), IsColor(0x00FF00FF));
    EXPECT_THAT(Pixel(61, 61), IsColor(0x000000FF));
}

TEST_F(RendererTest, ATransparentRenderTextureComposesAsItsContentWould) {
    const auto texture = RenderTexture::Create({16, 16}, true);
    Camera& screen = AddCamera();
    screen.background = kBlue;
    AddPatch(screen, kWhole, {}, texture);
    // Added after the screen's camera, yet its texture must be filled first, for Pixel runs one
    // frame and expects the content in it.
    Camera& offScreen = AddCamera();
    offScreen.background = Color::Clear();
    offScreen.targetTexture = texture;
    AddPatch(offScreen, kLeft, kRed.WithAlpha(0.5f));

    // Half red over blue. Were alpha applied twice, the red would be about 0x40, not 0x80.
    EXPECT_THAT(Pixel(10), IsColor(0x80007FFF));
    EXPECT_THAT(Pixel(50), IsColor(0x0000FFFF));
    EXPECT_THAT(texture->ToPicture().At({2, 2}), IsColor(0xFF000080));
}

TEST_F(RendererTest, APassMakesAFrameBeDrawnAndCanBlurIt) {
    struct Blur final : RenderPass {
        bool Wants(const Camera&) const override { return runs == 0; }
        void Execute(const Camera&) override {
            const auto material = Material::Create(Material::Shader::Blur);
            // One texel of the 8-wide texture, so the blur runs sideways. Red ends after column 3:
            // columns 3 and 4 get 0x96 and 0x69, which add up to 0xFF.
            material->SetVector("offsets", {1.0f / 8, 0, 0, 0});
            Renderer::CopyCameraColor(*copy);
            Renderer::Blit(*copy, *blurred, material.get());
            ++runs;
        }
        RenderTexturePtr copy = RenderTexture::Create({8, 8}, false), blurred = RenderTexture::Create({8, 8}, false);
        int runs = 0;
    };
    const auto pass = std::make_shared<Blur>();
    Renderer::AddPass(pass);
    AddPatch(AddCamera(), kLeft, kRed);
    Steps(3);

    EXPECT_EQ(pass->runs, 1);
    EXPECT_THAT(pass->copy->ToPicture().At({3, 4}), IsColor(0xFF0000FF));
    EXPECT_THAT(pass->blurred->ToPicture().At({3, 4}), IsColor(0x960000FF));
    EXPECT_THAT(pass->blurred->ToPicture().At({4, 4}), IsColor(0x690000FF));
}

TEST_F(RendererTest, ATextureOutlivesItsRun) {
    const auto texture = Texture::FromPicture({{1, 1}, {0, 255, 0, 255}});
    for (int run = 0; run < 2; ++run) {
        // The restart does away with the nodes, so camera and patch are made anew, while the
        // texture held by the test must be drawable in the second run too.
        AddPatch(AddCamera(), kWhole, {}, texture);
        EXPECT_THAT(Pixel(10), IsColor(0x00FF00FF));
        StopEngine();
        StartEngine();
    }
}

TEST_F(RendererTest, ScreenAndWorldPointsMapToEachOther) {
    Camera& camera = AddCamera();
    camera.fieldOfView = 90;
    camera.Owner().SetPosition({-4, 0, 0});
    camera.Owner().SetLocalEuler({0, 90, 0});
    // The camera faces +x, so the point is 4 ahead, 4 to the right and 2 up. At 90 degrees the
    // view reaches 4 to each side at that depth: x is 32 + 32, and y, counted from the bottom, is
    // 32 + 16.
    EXPECT_LT(glm::distance(camera.WorldToScreen({0, 2, -4}), Vec3(64, 48, 4)), 0.01f);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({1, 2, 3})), Vec3(1, 2, 3)), 0.01f);
    }
}

TEST_F(RendererTest, BadPicturesAreRefused) {
    Picture picture = Picture::Blank({40, 30});
    std::ranges::fill(picture.rgba, 200);
    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
        EXPECT_EQ(Picture::Decode(file).value().At({39, 29}).r, 200);
        // The limit counts pixels: the picture has 1200, one more than allowed.
        EXPECT_FALSE(Picture::Decode(file, 40 * 30 - 1));
        for (const std::size_t length : {std::size_t{0}, std::size_t{2}, std::size_t{20}, file.size() - 20}) {
            EXPECT_FALSE(Picture::Decode(file.substr(0, length))) << length;
        }
    }
    const std::string png = picture.EncodePng();
    // A cut file does not throw here: the error is logged and the patch leaves the background
    // black.
    AddPatch(AddCamera(), kWhole, {}, Texture::FromEncoded(png.substr(0, png.size() - 20), "cut.png"));
    EXPECT_THAT(Pixel(10), IsColor(0x000000FF));
    EXPECT_TRUE(Logged(Log::Level::Error, "cut.png"));
}

}  // namespace
}  // namespace Yoln::Testing
