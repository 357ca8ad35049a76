/*
 * Fits the children of a node to a wanted number by reusing, copying and destroying them, and
 * defers calls through the UI root. `FillChildren` does the fitting, and the star variant only
 * hands it a fill function. Children before `childOffset` are left alone.
 */
#include "ui/util/GameObjectUtils.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "ui/root/UiDefines.h"
#include "ui/widgets/DataHolders.h"

namespace Yoln {

void GameObjectUtils::DelayCall(std::function<void()> action, float delay) {
    UiDefines::Instance().CallLater(delay, std::move(action));
}

void GameObjectUtils::FillChildren(Node& root, int childCount, const std::function<void(int, Node&)>& fillAction,
                                   int childOffset, Ref<Node> prefab) {
    if (!prefab) {
        if (root.ChildCount() == 0) throw std::invalid_argument("root 必须有一个子对象最为prefa，或者设置prefab");
        if (childOffset >= root.ChildCount()) {
            throw std::invalid_argument("childOffset 必须有为有效子对象索引，或者设置prefab");
        }
        prefab = root.Child(childOffset);
    }
    // A negative count is treated as an empty list.
    childCount = std::max(childCount, 0);
    for (int i = 0; i < childCount; ++i) {
        const int index = childOffset + i;
        Node& child = index < root.ChildCount() ? root.Child(index) : Instantiate(*prefab, root);
        child.SetActive(true);
        if (fillAction) fillAction(i, child);
    }
    // Runs from the last child down, because destroying one at once shifts the indices behind it.
    // With an offset of 1, a count of 2 and five children, it removes 4 and then 3.
    for (int index = root.ChildCount() - 1; index >= childOffset + childCount; --index) {
        Node& surplus = root.Child(index);
        // The prefab may itself be a surplus child; it is kept so that a later call can still copy
        // it.
        if (&surplus == prefab.Get()) {
            surplus.SetActive(false);
        } else {
            DestroyImmediate(surplus);
        }
    }
}

void GameObjectUtils::FillFirePointsForStarLevel(Node& root, int starLevel, Ref<Node> prefab) {
    const auto makeWhole = [](int, Node& star) {
        const auto* point = star.TryGet<FirePointComponent>();
        if (point && point->m_HalfImage) point->m_HalfImage->Owner().SetActive(false);
    };
    FillChildren(root, starLevel, makeWhole, 0, prefab);
}

void GameObjectUtils::DestroyChildren(Node& root, int childOffset) {
    for (int index = root.ChildCount() - 1; index >= childOffset; --index) DestroyImmediate(root.Child(index));
}

}  // namespace Yoln
