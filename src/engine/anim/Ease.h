#pragma once

#include "engine/scene/Fields.h"

namespace Yoln::Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps progress from 0 to 1; some curves overshoot on the way.
float Eased(Ease ease, float progress);

void ReadField(const FieldValue& value, Ease& field);

}  // namespace Yoln::Engine
