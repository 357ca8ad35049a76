#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Loops the frames of the experience ball on its node's image.
class ExpBallComponent final : public Component {
public:
    static void Describe(Fields<ExpBallComponent>& fields);

private:
    void OnCreate() override;
    void Update() override;

    float m_speed = 1;  // frames a second
    int m_frameSize = 9;
    float _time = 0;
    int _frameIndex = 0;
};

}  // namespace Yoln
