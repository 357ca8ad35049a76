#pragma once

#include <functional>
#include <ranges>

#include "core/Prelude.h"

namespace Yoln {

namespace GameObjectUtils {

/// Runs on the UI root, so neither a closed screen nor a change of scene cancels it: `Bind` what refers to a screen.
void DelayCall(std::function<void()> action, float delay);

/// Makes the children of `root` from `childOffset` on into one for each item, reusing those that are there and
/// destroying the rest at once. New ones are copies of `prefab`, or else of the child at `childOffset`, which doubles
/// as the first item and is only hidden when there is none.
void FillChildren(Node& root, int childCount, const std::function<void(int index, Node& child)>& fillAction,
                  int childOffset = 0, Ref<Node> prefab = {});

/// The same for a list; `fillAction` takes an item and its node.
template <std::ranges::random_access_range Items, class Fill>
void FillChildren(Node& root, const Items& dataArr, Fill fillAction, int childOffset = 0, Ref<Node> prefab = {}) {
    const auto fillOne = [&](int index, Node& child) { fillAction(std::ranges::begin(dataArr)[index], child); };
    FillChildren(root, static_cast<int>(std::ranges::size(dataArr)), fillOne, childOffset, prefab);
}

/// One whole star for each level.
void FillFirePointsForStarLevel(Node& root, int starLevel, Ref<Node> prefab = {});
void DestroyChildren(Node& root, int childOffset = 0);

}  // namespace GameObjectUtils

}  // namespace Yoln
