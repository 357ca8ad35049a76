#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Yoln {

struct Action;

/// A request for one floating combat number.
struct BubbleData {
    std::shared_ptr<Action> ActionData;
    Ref<Camera> WorldCamera;
    /// The feet of the hero, or the pet, that the action befell.
    Vec3 WorldPos{0};
};

}  // namespace Yoln
