#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Projection.h"

namespace Yoln::Engine {

class Canvas;

/// What a node passes down to those under it, for drawing and for the pointer.
struct CanvasScope {
    /// That of the canvas's own node, given the groups and masks above it.
    static CanvasScope Above(const Canvas& canvas, const Projection& projection);
    /// Takes in the node's group and mask. False when the node begins another canvas than `canvas`.
    bool Enter(const Node& node, const Canvas& canvas, const Projection& projection);

    float alpha = 1;
    bool blocksRaycasts = true;
    /// In pixels.
    std::optional<Rect> clip;
};

/// Turns a canvas's tree into as few draw calls as keep its picture the same: a graphic joins the earliest batch of
/// its texture that has nothing overlapping it drawn later.
class CanvasBatcher {
public:
    CanvasBatcher(const Canvas& canvas, const Projection& projection);

    void Write(DrawList& list) const;

private:
    struct Item {
        const GraphicMesh* mesh;
        Mat4 toWorld;
        float alpha;
        Rect bounds;
    };

    struct Batch {
        bool Covers(const Rect& area) const;

        DrawList::Batch state;
        Rect bounds;
        std::vector<Item> items;
    };

    void Visit(const Node& node, CanvasScope scope);
    void Add(Graphic& graphic, const CanvasScope& scope);
    void Place(const Item& item, const DrawList::Batch& state);
    Mat4 AlignToPixels(Mat4 toWorld) const;

    const Canvas& _canvas;
    Projection _projection;
    bool _onScreen;
    float _canvasScale;
    std::vector<Batch> _batches;
};

}  // namespace Yoln::Engine
