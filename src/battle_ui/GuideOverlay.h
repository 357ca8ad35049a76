#pragma once

#include "core/Prelude.h"

/// The frames and pointers that the tutorial lays over the in-battle screens.
namespace Yoln::GuideOverlay {

/// Loads the template of that name from "Prefabs/Guide/Components/" and hands over a copy placed under `parent`.
/// Nothing happens if `owner` or `parent` is gone by then. A template that fails to load leaves the match for home
/// through the dialog of missing content, since the tutorial goes on only by the overlay's tap.
void Place(Component& owner, const std::string& name, Ref<Node> parent, std::function<void(Node&)> placed);

/// Makes the overlay's button hide it and then run `next`.
void DismissOnTap(Node& overlay, std::function<void()> next = {});

}  // namespace Yoln::GuideOverlay
