#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Steps an upgrade screen's picture to its neighbour. A copy of `item` as it looks now leaves for `exit` while the
/// item itself, about to be filled anew, comes in from `entrance` to `place`. All three are local positions.
void PlayChangeAnimation(Node& item, Vec3 exit, Vec3 entrance, Vec3 place);

}  // namespace Yoln
