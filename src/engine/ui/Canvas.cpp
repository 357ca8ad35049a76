/*
 * Fits canvases to their targets, maps between screen and node coordinates, finds the node under
 * the pointer and prepares draw lists. Nearly everything goes through Root: a nested screen canvas
 * takes its camera, scale and projection from the outermost one. Hit tests, bounds and drawing
 * share the mapping that Project returns, so they agree on where a node is. DrawFor keeps its last
 * list and rewrites it only when something that it depends on has changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/host/Host.h"
#include "engine/scene/Roster.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Rects.h"
#include "engine/ui/ScrollView.h"

namespace Yoln::Engine {

/// Keeps the enabled canvases the size of their targets.
class CanvasSystem final : public System {
public:
    void Tick(Phase phase) override {
        // Fitted once for the frame's hit tests, and again after updates and tweens, which may
        // have changed a camera or scaler, so that Layout and Draw see the new size.
        if (phase != Phase::Pointer && phase != Phase::Animation) return;
        for (const auto& canvas : Canvas::All()) canvas->FitToTarget();
    }
};

namespace {

/// Whether it takes the pointer while it is shown.
bool IsTarget(const Component& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    // A graphic decides by its own flag. A scroll view counts regardless, so the empty space
    // within it can be hit too.
    return graphic ? graphic->raycastTarget : dynamic_cast<const ScrollView*>(&component) != nullptr;
}

bool StopsPointer(const Component& component) {
    return component.IsActiveAndEnabled() && IsTarget(component);
}

struct HitSearch {
    // Returns the topmost node at the point. The scope is passed by value, so what a node changes
    // in it reaches its children but not its siblings. A node whose scope blocks no raycasts, or
    // whose clip misses the point, rules out its whole subtree.
    Ref<Node> In(Node& node, CanvasScope scope) const {
        if (!node.IsActive() || !scope.Enter(node, canvas, projection) || !scope.blocksRaycasts) return nullptr;
        if (scope.clip && !scope.clip->Contains(point)) return nullptr;
        // Later children lie above earlier ones, and children above their parent. With overlapping
        // children A and B, B and all its descendants are tried before A, and the node itself
        // comes last.
        for (int i = node.ChildCount() - 1; i >= 0; --i) {
            if (const Ref<Node> hit = In(node.Child(i), scope)) return hit;
        }
        for (int i = 0; i < node.ComponentCount(); ++i) {
            if (!StopsPointer(node.ComponentAt(i))) continue;
            const auto local = projection.ToLocal(node.LocalToWorld(), point);
            if (local && node.LocalRect().Contains(*local)) return node;
        }
        return nullptr;
    }

    const Canvas& canvas;
    Projection projection;
    Vec2 point;
};

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode, {"Screen", "World"})
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("raycasts", &Canvas::raycasts);
}

const std::vector<Ref<Canvas>>& Canvas::All() {
    return Roster<Canvas>::Members();
}

void Canvas::OnEnable() {
    FlatSource::OnEnable();
    Roster<Canvas>::Join(*this);
    // Asking for the services makes them on first use, and from then on they are ticked.
    Service<CanvasSystem>();
    Service<PointerSystem>();
    // Gives the canvas its size at once instead of at the next tick.
    FitToTarget();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    FlatSource::OnDisable();
}

// A canvas in world mode is its own root. A screen canvas inside another screen canvas inside a
// world canvas resolves to the world canvas, where the recursion stops.
const Canvas& Canvas::Root() const {
    const Ref<Node> parent = Owner().Parent();
    const Ref<Canvas> outer = parent && renderMode == RenderMode::Screen ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Vec2 Canvas::TargetSize() const {
    const Ref<Camera> camera = Root().worldCamera;
    // At least one pixel each way, because ScaleFactor and Project feed this into divisions; a
    // screen of 0 by 0 counts as 1 by 1.
    return glm::max(camera ? camera->TargetSize() : Vec2(Host::ScreenSize()), Vec2(1));
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Owner().TryGet<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1;
    const Vec2 ratio = TargetSize() / scaler->referenceResolution;
    // A weighted geometric mean of the two ratios. With a reference of 1920 by 1080 and a target
    // of 3840 by 1080 they are 2 and 1: a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives
    // about 1.41.
    return std::pow(ratio.x, 1 - scaler->matchWidthOrHeight) * std::pow(ratio.y, scaler->matchWidthOrHeight);
}

void Canvas::FitToTarget() {
    // Nested and world canvases keep the size they were given. At a scale of 2, a target of 3840
    // by 2160 makes the root 1920 by 1080 units.
    if (renderMode == RenderMode::Screen && &Root() == this) Owner().SetSize(TargetSize() / ScaleFactor());
}

Projection Canvas::Project(const Camera* camera) const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::World) {
        if (!camera) camera = (root.worldCamera ? root.worldCamera : Camera::Main()).Get();
        return camera ? Projection{camera->ViewProjection(), camera->TargetSize()} : Projection{Mat4(0)};
    }
    const Vec2 target = TargetSize();
    // Clip space runs from -1 to 1, hence the 2. On a target 1920 wide at scale 1, a point 960
    // units right of the centre lands on 960 * 2 / 1920 = 1, the right edge.
    const Vec2 scale = 2 * ScaleFactor() / target;
    const Vec2 centre = Vec2(root.Owner().Position()) + root.Owner().LocalRect().Center();
    Mat4 toClip(0);
    toClip[0].x = scale.x;
    toClip[1].y = scale.y;
    // The fourth column is the translation. It brings the canvas's centre to the middle of the
    // target wherever the canvas stands in the world, and depth is flattened to zero.
    toClip[3] = Vec4(-centre * scale, 0, 1);
    return {toClip, target};
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) const {
    // A point that cannot be mapped gives the origin, which a caller cannot tell from a real hit
    // there; ContainsScreenPoint does make that difference.
    return Project().ToLocal(node.LocalToWorld(), screenPoint).value_or(Vec2(0));
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 localPoint) const {
    return Project().ToPixel(node.LocalToWorld(), localPoint);
}

bool Canvas::ContainsScreenPoint(const Node& node, Vec2 screenPoint) const {
    const auto local = Project().ToLocal(node.LocalToWorld(), screenPoint);
    return local && node.LocalRect().Contains(*local);
}

Rect Canvas::ScreenRect(const Node& node) const {
    return Project().Bounds(node.LocalToWorld(), node.LocalRect());
}

// Joins the rectangles of all pointer targets in the subtree, and is empty if there are none.
// Inactive children are skipped, but the node passed in is measured even when it is inactive
// itself.
std::optional<Rect> Canvas::TargetBounds(const Node& node) const {
    std::optional<Rect> bounds;
    const auto add = [&](const Rect& rect) { bounds = bounds ? Union(*bounds, rect) : rect; };
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (component.IsEnabled() && IsTarget(component)) {
            add(ScreenRect(node));
            // Other targets on this node would only add the same rectangle again.
            break;
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!child.IsActive()) continue;
        if (const auto inner = TargetBounds(child)) add(*inner);
    }
    return bounds;
}

Ref<Node> Canvas::HitTest(Vec2 screenPoint) const {
    // Either this canvas or its root can switch hits off.
    if (!raycasts || !Root().raycasts) return nullptr;
    const HitSearch search{*this, Project(), screenPoint};
    return search.In(Owner(), CanvasScope::Above(*this, search.projection));
}

// Null when this camera does not show the canvas or there is nothing to draw. The canvas has a
// single list, which a call for another camera may overwrite, so the result must be used before
// the next call.
const DrawList* Canvas::DrawFor(const Camera& camera) {
    const Canvas& root = Root();
    if (!root.IsEnabled() || !Contains(camera.cullingMask, root.Owner().GetLayer())) return nullptr;
    // A canvas with a camera of its own is drawn by that one only. Without one, a screen canvas
    // leaves out cameras that render to a texture, while a world canvas accepts any whose mask
    // holds its layer.
    if (root.worldCamera ? root.worldCamera.Get() != &camera
                         : root.renderMode == RenderMode::Screen && camera.targetTexture) {
        return nullptr;
    }
    const Projection projection = Project(&camera);
    const DrawnState now{root.Owner().Revision(Change::Look), Owner().LocalToWorld(), projection.toClip,
                         projection.targetSize};
    // Stores the new state and compares the old one in a single step, so an unchanged canvas costs
    // no rebuild.
    if (std::exchange(_drawn, now) != now) CanvasBatcher(*this, projection).Write(_list);
    return _list.batches.empty() ? nullptr : &_list;
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha).Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 marks no change and
    // causes no redraw.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (std::exchange(_alpha, alpha) != alpha) Owner().MarkChanged(Change::Look);
}

}  // namespace Yoln::Engine
