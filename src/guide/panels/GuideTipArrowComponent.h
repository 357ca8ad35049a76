#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Bobs a pointer: it gathers speed upwards for `m_maxDis`, then downwards, and so on.
class GuideTipArrowComponent final : public Component {
public:
    static void Describe(Fields<GuideTipArrowComponent>& fields);

    float m_speed = 1;  ///< by how much a frame's step grows in a second
    float m_maxDis = 0.5f;

private:
    void Update() override;

    float _dis = 0;
    float _dir = 1;
    float _movedDis = 0;
};

}  // namespace Yoln
