#pragma once

#include "engine/scene/Services.h"
#include "engine/ui/Layout.h"

namespace Yoln::Engine {

/// Runs the layout controllers under which something has changed: all widths first, then all heights.
class LayoutSystem final : public System {
public:
    void Tick(Phase phase) override;

    /// From the outermost group that places this node, since that depends on it.
    static void Rebuild(Node& node);
    /// What a node asks for along an axis: by its layout element, its group or its graphic, or else the size it has.
    static float Preferred(const Node& node, int axis);
    /// What it has when left to itself, which is what it prefers only if a fitter or layout element says so.
    static float OwnLength(const Node& node, int axis);
    static void SetLength(Node& node, int axis, float length);
    /// Whether its parent's group, if there is one, should place it.
    static bool TakesPart(const Node& node);

private:
    static void LayOut(Node& node, int axis, bool sizedByParent);
    static bool IsStale(const LayoutController& controller);
};

/// The node's first `T`, unless that is disabled.
template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.TryGet<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace Yoln::Engine
