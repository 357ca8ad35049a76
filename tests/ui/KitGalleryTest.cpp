#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/engine/Pictures.h"
#include "support/game/GameTest.h"
#include "ui/util/UIUtils.h"

namespace Yoln::Testing {
namespace {

using KitGalleryTest = GameTest;

TEST_F(KitGalleryTest, TheWholeKitIsDrawnInAFewCalls) {
    Scenes::Load("KitGallery");
    Wait(0.5);
    Shot("kit");
    EXPECT_TRUE(IsShown("Buttons/Gold"));
    EXPECT_THAT(Renderer::DrawCalls(), ::testing::AllOf(::testing::Gt(1), ::testing::Lt(15)));
}

// The box's scene draws card frames turned, where nothing smooths the edge of their quads: a frame stays smooth only
// if the mipmap level it is drawn from is clear at that edge. A wide window draws the box's cards at a quarter of the
// size of their pictures.
TEST_F(KitGalleryTest, ACardFrameIsClearAtTheEdgeOfItsPictureDownToAQuarterOfItsSize) {
    // The outermost pixels' centres lie this far inside the frame, so that they show what the edge itself shows.
    constexpr float kInside = 1.0f / 16;
    constexpr Vec2 kUnits{240, 280};
    constexpr float kRimWithin = 12;  // pixels of the picture, from its edge
    constexpr std::uint8_t kRimBrightness = 80;
    Node::Create("Camera").Add<Camera>();
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    Node& frame = Node::Create("Frame", canvas);
    const Ref<Image> image = frame.Add<Image>();
    const glm::ivec2 middle = Host::ScreenSize() / 2;

    for (const char* sprite : {"card_blue", "card_purple", "card_gold", "card_grey"}) {
        UIUtils::SetUISprite(image, sprite);
        for (const float scale : {1.0f, 0.5f, 0.25f}) {
            SCOPED_TRACE(fmt::format("{} at {}", sprite, scale));
            const glm::ivec2 half = glm::ivec2(kUnits * scale) / 2;
            frame.SetSize((Vec2(half * 2) + 2 * kInside) / scale);
            frame.SetLocalScale(scale);
            // On a pixel's centre, so that the frame covers the pixels from middle - half to middle + half.
            frame.SetLocalPosition({0.5f, -0.5f, 0});
            Step(true);
            const Picture picture = Renderer::Capture();
            const auto edge = [&](glm::ivec2 from, glm::ivec2 inwards) {
                std::uint8_t rim = 0;
                for (int step = 1; step <= static_cast<int>(std::ceil(kRimWithin * scale)); ++step) {
                    const glm::u8vec4 pixel = picture.At(from + step * inwards);
                    rim = std::max({rim, pixel.r, pixel.g, pixel.b});
                }
                EXPECT_GT(rim, kRimBrightness) << "no rim inside " << from.x << ", " << from.y;
                return picture.At(from);
            };
            EXPECT_THAT(edge({middle.x, middle.y - half.y}, {0, 1}), IsColor(0x000000FF)) << "top";
            EXPECT_THAT(edge({middle.x, middle.y + half.y}, {0, -1}), IsColor(0x000000FF)) << "bottom";
            EXPECT_THAT(edge({middle.x - half.x, middle.y}, {1, 0}), IsColor(0x000000FF)) << "left";
            EXPECT_THAT(edge({middle.x + half.x, middle.y}, {-1, 0}), IsColor(0x000000FF)) << "right";
        }
    }
}

}  // namespace
}  // namespace Yoln::Testing
