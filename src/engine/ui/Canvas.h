#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Yoln::Engine {

/// The root of a tree of UI nodes, which it lays out, batches and offers to the pointer.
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

    const DrawList* DrawFor(const Camera& camera) override;
    int SortingOrder() const override { return sortingOrder; }

    RenderMode renderMode = RenderMode::Screen;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    /// Whether the pointer can hit anything on it.
    bool raycasts = true;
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

    float Alpha() const;
    void SetAlpha(float alpha);

    bool blocksRaycasts = true;
};

/// Clips what is under its node, for drawing and for the pointer, to the node's rectangle.
class RectMask final : public Component {};

}  // namespace Yoln::Engine
