/*
 * Walks a canvas's nodes, each one before its children, and sorts their visible graphics into
 * batches that one draw call can cover. The constructor does the whole walk: each node adds its
 * groups and masks to a scope, and each graphic that passes the culling is placed in a batch.
 * Batches keep pointers to the graphics' meshes, so Write, which flattens them into vertices and
 * indices, must run while those meshes are still alive and unchanged.
 */
#include "engine/ui/CanvasBatcher.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rects.h"

namespace Yoln::Engine {
namespace {

// Half a step of an 8-bit channel: at a lower opacity even a full 255 comes out under 0.5.
constexpr float kFaintest = 0.5f / 255;

/// Under perspective the scale never holds still, so text there is rasterised at a few sizes only.
float ToHalfOctave(float scale) {
    // Rounds up to the next power of the square root of 2, so text is rasterised no smaller than
    // it is shown: 1.2 gives 1.41 and 3 gives 4. Zero is kept apart because it has no finite
    // logarithm.
    return scale > 0 ? std::exp2(std::ceil(std::log2(scale) * 2) / 2) : 0;
}

}  // namespace

CanvasScope CanvasScope::Above(const Canvas& canvas, const Projection& projection) {
    CanvasScope scope;
    const Node& top = canvas.Root().Owner();
    // Starts at the parent, since Visit enters the canvas's own node itself. Going upwards is fine
    // because products and intersections do not depend on order. For a root canvas the loop does
    // not run.
    for (Ref<Node> node = canvas.Owner().Parent(); node && node->IsWithin(top); node = node->Parent()) {
        scope.Enter(*node, canvas, projection);
    }
    // A nested canvas is there to stand out in front of the rest, masks included.
    scope.clip.reset();
    return scope;
}

bool CanvasScope::Enter(const Node& node, const Canvas& canvas, const Projection& projection) {
    bool ours = true;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        // A disabled nested canvas is skipped too, so its part of the tree stays with the canvas
        // around it.
        if (!component.IsActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            alpha *= group->Alpha();
            blocksRaycasts &= group->blocksRaycasts;
        } else if (dynamic_cast<const RectMask*>(&component)) {
            const Rect bounds = projection.Bounds(node.LocalToWorld(), node.LocalRect());
            // Whole pixels let Add compare and share clips exactly.
            const Rect pixels{glm::round(bounds.min), glm::round(bounds.max)};
            clip = Intersection(pixels, clip.value_or(pixels));
        } else if (dynamic_cast<const Canvas*>(&component)) {
            ours = &component == &canvas;
        }
    }
    return ours;
}

CanvasBatcher::CanvasBatcher(const Canvas& canvas, const Projection& projection)
    : _canvas(canvas),
      _projection(projection),
      _onScreen(canvas.Root().renderMode == Canvas::RenderMode::Screen),
      _canvasScale(_onScreen ? canvas.ScaleFactor() : ToHalfOctave(projection.Scale(canvas.Owner().LocalToWorld()))) {
    Visit(canvas.Owner(), CanvasScope::Above(canvas, projection));
}

// The scope is a copy, so what one child takes in does not reach its siblings.
void CanvasBatcher::Visit(const Node& node, CanvasScope scope) {
    if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    // A node that begins another canvas ends the walk here, as that canvas batches its own tree.
    if (!scope.Enter(node, _canvas, _projection) || scope.alpha < kFaintest) return;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
        if (graphic && graphic->IsActiveAndEnabled()) Add(*graphic, scope);
    }
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), scope);
}

void CanvasBatcher::Add(Graphic& graphic, const CanvasScope& scope) {
    // Capped at 1 because Write multiplies a byte by it, and a larger product might not fit the
    // byte again.
    const float alpha = std::min(scope.alpha * graphic._rendererAlpha, 1.0f);
    if (alpha * graphic._color.a < kFaintest) return;
    const Mat4& toWorld = graphic.Owner().LocalToWorld();
    const float scale = _projection.Scale(toWorld);
    // The scale is handed over before the mesh is refreshed, and the mesh and its bounds are read
    // only after both.
    graphic.OnPixelScale(_canvasScale, _onScreen ? scale : ToHalfOctave(scale));
    graphic.RefreshMesh();
    const GraphicMesh& mesh = graphic._mesh;
    if (mesh.indices.empty()) return;

    const Rect target{Vec2(0), _projection.targetSize};
    const Rect bounds = Intersection(_projection.Bounds(toWorld, graphic._meshBounds), target);
    const Rect shown = scope.clip ? Intersection(bounds, *scope.clip) : bounds;
    if (IsEmpty(shown)) return;

    // What lies wholly inside its mask needs no clipping, and so can share a batch with what is outside.
    const DrawList::Batch state{.texture = graphic.MainTexture(),
                                .shader = graphic._material ? graphic._material->shader : Material::Shader::Ui,
                                .clip = shown == bounds ? std::nullopt : scope.clip};
    Place({&mesh, mesh.pixelAligned && _onScreen ? AlignToPixels(toWorld) : toWorld, alpha, shown}, state);
}

Mat4 CanvasBatcher::AlignToPixels(Mat4 toWorld) const {
    const Vec2 origin = _projection.ToPixel(toWorld, Vec2(0));
    // Moves the node's origin onto a whole pixel. With an origin at 10.3 and a canvas scale of 2,
    // it shifts by -0.3 pixels, which is -0.15 units.
    toWorld[3] += Vec4((glm::round(origin) - origin) / _canvasScale, 0, 0);
    return toWorld;
}

bool CanvasBatcher::Batch::Covers(const Rect& area) const {
    // The joint box is a quick first test. It may span gaps between items, so the items decide.
    return Overlap(bounds, area) &&
           std::ranges::any_of(items, [&](const Item& item) { return Overlap(item.bounds, area); });
}

void CanvasBatcher::Place(const Item& item, const DrawList::Batch& state) {
    Batch* earliest = nullptr;
    // Searches from the front-most batch backwards. With batches of textures A and B, a new A item
    // joins the first if it is clear of B; if it overlaps B, the search stops there and a third
    // batch begins. The match is tested before the overlap because an item may join a batch it
    // overlaps: it is appended, and so drawn last within it.
    for (Batch& batch : _batches | std::views::reverse) {
        const DrawList::Batch& other = batch.state;
        if (other.texture == state.texture && other.shader == state.shader && other.clip == state.clip) {
            earliest = &batch;
        }
        if (batch.Covers(item.bounds)) break;
    }
    Batch& batch = earliest ? *earliest : _batches.emplace_back(Batch{state, item.bounds});
    batch.bounds = Union(batch.bounds, item.bounds);
    batch.items.push_back(item);
}

void CanvasBatcher::Write(DrawList& list) const {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    for (const Batch& batch : _batches) {
        DrawList::Batch& call = list.batches.emplace_back(batch.state);
        call.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        for (const Item& item : batch.items) {
            const auto firstVertex = static_cast<std::uint32_t>(list.vertices.size());
            for (FlatVertex vertex : item.mesh->vertices) {
                // Positions are baked into world space, so one transform serves the whole list.
                vertex.position = item.toWorld * Vec4(vertex.position, 1);
                vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * item.alpha);
                list.vertices.push_back(vertex);
            }
            // Mesh indices count from 0, so they are moved past the vertices already written:
            // after a mesh of 4 vertices, index 0 becomes 4.
            for (const std::uint32_t index : item.mesh->indices) list.indices.push_back(firstVertex + index);
        }
        call.indexCount = static_cast<std::uint32_t>(list.indices.size()) - call.firstIndex;
    }
    list.transform = _projection.toClip;
    ++list.revision;
}

}  // namespace Yoln::Engine
