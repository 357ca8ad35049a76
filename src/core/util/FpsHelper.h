#pragma once

#include "core/MonoSingleton.h"

namespace Yoln {

/// Sets the game's frame rate and measures the one reached.
class FpsHelper final : public MonoSingleton<FpsHelper> {
public:
    static constexpr int kFrameRate = 30;

    void Init() { Time::SetTargetFrameRate(kFrameRate); }
    /// 0 before the first frame.
    int Fps() const { return deltaTime > 0 ? static_cast<int>(1 / deltaTime) : 0; }
    /// The smoothed frame time in seconds.
    float DeltaTime() const { return deltaTime; }

private:
    static constexpr float kSmoothing = 0.1f;

    void Update() override { deltaTime += (Time::Delta() - deltaTime) * kSmoothing; }

    float deltaTime = 0;
};

}  // namespace Yoln
