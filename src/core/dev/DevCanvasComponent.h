#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// A line of figures for developers, refreshed every second: frame rate, frame time and network delay.
class DevCanvasComponent final : public Component {
public:
    static void Describe(Fields<DevCanvasComponent>& fields);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<Text> m_bottomText;
    std::int64_t _lastFrameMilliseconds = 0;
    float _secondsSinceRefresh = 0;
};

}  // namespace Yoln
