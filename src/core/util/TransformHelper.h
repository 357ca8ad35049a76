#pragma once

#include "core/Prelude.h"

namespace Yoln::TransformHelper {

/// The first node of that name below `target`, depth first, however deep it is.
inline Ref<Node> FindChildByName(Ref<Node> target, std::string_view childName, int /*deepLevel*/ = 0) {
    return target ? target->FindDescendant(childName) : nullptr;
}

}  // namespace Yoln::TransformHelper
