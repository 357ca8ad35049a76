#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {

using namespace Engine;

/// A black screen of 400 x 400 pixels, with a canvas whose units are pixels.
class CanvasFixture : public EngineTest {
protected:
    static constexpr int kSide = 400;

    CanvasFixture() { options.width = options.height = kSide; }

    void SetUp() override {
        EngineTest::SetUp();
        camera = Node::Create("Camera").Add<Camera>();
        canvas = Node::Create("Canvas").Add<Canvas>();
        canvas->worldCamera = camera;
    }

    Node& Show(std::string_view json) { return Build(json, canvas->Owner()); }

    /// A plain image in the middle of its parent, which is the canvas unless given.
    Node& Box(std::string name, Vec2 size, Ref<Node> parent = {}, Color color = {}) {
        Node& node = Node::Create(std::move(name), parent ? *parent : canvas->Owner());
        node.SetSize(size);
        node.Add<Image>().SetColor(color);
        return node;
    }

    /// Left, top, width and height, from its parent's upper left corner.
    static std::array<float, 4> FrameOf(const Node& node) {
        const Rect parent = node.Parent()->LocalRect();
        const Rect own = node.RectIn(*node.Parent());
        return {own.min.x - parent.min.x, parent.max.y - own.max.y, own.Size().x, own.Size().y};
    }

    static auto IsFrame(float left, float top, float width, float height) {
        return ::testing::Pointwise(::testing::FloatNear(0.01f), std::array{left, top, width, height});
    }

    Picture Draw() {
        Step(true);
        return Renderer::Capture();
    }

    Ref<Camera> camera;
    Ref<Canvas> canvas;
};

}  // namespace Yoln::Testing
