#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "support/game/GameTest.h"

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

}  // namespace
}  // namespace Yoln::Testing
