/*
 * Brings stale layouts up to date once a frame, or at once through `Rebuild`. A controller is
 * stale when its node's layout revision or size differs from what was last recorded. `Rebuild`
 * climbs to the outermost group that the node's size can affect, lays out all widths and then all
 * heights from there down, and records the result for each controller below.
 */
#include "engine/ui/LayoutSystem.h"

#include "engine/scene/Roster.h"
#include "engine/ui/Graphic.h"

namespace Yoln::Engine {
namespace {

bool IsFitted(const Node& node, int axis) {
    const auto* fitter = EnabledOn<SizeFitter>(node);
    return fitter && fitter->Fits(axis);
}

// A group comes before a graphic, so a background image does not decide the size of a node that
// arranges children.
std::optional<float> ContentLength(const Node& node, int axis) {
    if (const auto* group = EnabledOn<LayoutGroup>(node)) return group->PreferredLength(axis);
    if (const auto* graphic = EnabledOn<Graphic>(node)) return graphic->PreferredLength(axis);
    return std::nullopt;
}

// An explicit preferred size beats the content, and the limit applies to both. With none set, a
// content of 120 and a maximum of 100 give 100.
float LengthOf(const Node& node, int axis, bool byContent) {
    const auto* element = EnabledOn<LayoutElement>(node);
    float length = node.Size()[axis];
    if (element && element->PreferredSize()[axis] >= 0) {
        length = element->PreferredSize()[axis];
    } else if (byContent) {
        length = ContentLength(node, axis).value_or(length);
    }
    return element ? element->Limit(axis, length) : length;
}

int DepthOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

void LayoutSystem::Tick(Phase phase) {
    if (phase != Phase::Layout) return;
    // Outer trees go first because rebuilding one also settles the controllers inside it; the
    // second `IsStale` then skips those.
    std::multimap<int, LayoutController*> outermostFirst;
    for (const auto& controller : Roster<LayoutController>::Members()) {
        if (IsStale(*controller)) outermostFirst.emplace(DepthOf(controller->Owner()), controller.Get());
    }
    for (const auto& [depth, controller] : outermostFirst) {
        if (IsStale(*controller)) Rebuild(controller->Owner());
    }
}

bool LayoutSystem::IsStale(const LayoutController& controller) {
    const Node& node = controller.Owner();
    return controller._settledRevision != node.Revision(Change::Layout) || controller._settledSize != node.Size();
}

void LayoutSystem::Rebuild(Node& node) {
    const Ref<Node> parent = node.Parent();
    // A member's size can shift its siblings, so the work moves up to the group that places it.
    if (parent && EnabledOn<LayoutGroup>(*parent) && TakesPart(node)) return Rebuild(*parent);
    // Heights can depend on widths, as with the columns of a grid, so x is finished for the whole
    // tree first.
    for (const int axis : {0, 1}) LayOut(node, axis, false);
    for (const auto& controller : node.FindAllInChildren<LayoutController>()) {
        // Recorded after both passes, so that changes made by the layout itself do not make it
        // stale again.
        controller->_settledRevision = controller->Owner().Revision(Change::Layout);
        controller->_settledSize = controller->Owner().Size();
    }
}

void LayoutSystem::LayOut(Node& node, int axis, bool sizedByParent) {
    // Sized before its children are arranged, as they are placed within that size. A node sized by
    // its parent's group skips its own fitter, which would undo the group's choice.
    if (!sizedByParent && IsFitted(node, axis)) SetLength(node, axis, Preferred(node, axis));
    auto* group = EnabledOn<LayoutGroup>(node);
    if (group) group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.IsActive()) LayOut(child, axis, group && TakesPart(child));
    }
}

float LayoutSystem::Preferred(const Node& node, int axis) {
    return LengthOf(node, axis, true);
}

float LayoutSystem::OwnLength(const Node& node, int axis) {
    // The content counts just when a fitter asks for it; otherwise the present size stands unless
    // a `LayoutElement` overrides it.
    return LengthOf(node, axis, IsFitted(node, axis));
}

void LayoutSystem::SetLength(Node& node, int axis, float length) {
    const Ref<Node> parent = node.Parent();
    Vec2 delta = node.SizeDelta();
    // Takes off what the anchors already stretch. In a parent 300 wide, anchors at 0.25 and 0.75
    // give 150, so a length of 200 needs a delta of 50.
    delta[axis] = length - (parent ? (parent->Size() * (node.AnchorMax() - node.AnchorMin()))[axis] : 0);
    node.SetSizeDelta(delta);
}

bool LayoutSystem::TakesPart(const Node& node) {
    const auto* element = EnabledOn<LayoutElement>(node);
    return node.IsActive() && !(element && element->IgnoresLayout());
}

}  // namespace Yoln::Engine
