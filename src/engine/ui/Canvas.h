#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Yoln::Engine {

struct Projection;

/// The root of a tree of UI nodes, which it lays out, batches and offers to the pointer.
///
/// It is drawn by `worldCamera`, or without one by every camera that sees its layer. A screen canvas neither moves nor
/// scales its node, so world units under it are canvas units. A screen canvas within another canvas only changes the
/// sorting order of its part of the tree.
class Canvas final : public FlatSource {
public:
    enum class RenderMode {
        Screen,  ///< fills its camera's target and sizes its node to match
        World,   ///< stands in the world like any other node
    };

    static void Describe(Fields<Canvas>& fields);

    /// Pixels to one canvas unit.
    float ScaleFactor() const;
    /// A screen point in the space of a node under this canvas, and back.
    Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) const;
    Vec2 LocalToScreen(const Node& node, Vec2 localPoint) const;
    bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) const;

    /// The box on the screen around a node under this canvas.
    Rect ScreenRect(const Node& node) const;
    /// Around the raycast targets on and under the node, as if the node itself were shown; absent when there are none.
    std::optional<Rect> TargetBounds(const Node& node) const;
    /// The canvas whose camera, mode and scale this one uses: itself, unless it is nested.
    const Canvas& Root() const;
    /// The front-most raycast target of this canvas alone.
    Ref<Node> HitTest(Vec2 screenPoint) const;
    /// Every enabled canvas, in the order in which they were enabled.
    static const std::vector<Ref<Canvas>>& All();

    const DrawList* DrawFor(const Camera& camera) override;
    int SortingOrder() const override { return sortingOrder; }

    RenderMode renderMode = RenderMode::Screen;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    /// Whether the pointer can hit anything on it.
    bool raycasts = true;

private:
    friend class CanvasSystem;

    /// Everything that the draw list depends on.
    struct DrawnState {
        std::uint64_t revision = 0;
        Mat4 placement{1};
        Mat4 toClip{1};
        Vec2 targetSize{0};

        bool operator==(const DrawnState&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FitToTarget();
    Vec2 TargetSize() const;
    /// Through that camera, or through its own.
    Projection Project(const Camera* camera = nullptr) const;

    DrawList _list;
    DrawnState _drawn;
};

/// Beside a screen canvas: scales it from a reference size.
class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    Vec2 referenceResolution{1080, 2300};
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 1;
};

/// Opacity and pointer blocking for everything on and under its node. Fields: alpha, blocksRaycasts.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    bool blocksRaycasts = true;

private:
    float _alpha = 1;
};

/// Clips what is under its node, for drawing and for the pointer, to the node's rectangle.
class RectMask final : public Component {};

}  // namespace Yoln::Engine
