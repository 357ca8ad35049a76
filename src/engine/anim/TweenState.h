#pragma once

#include <vector>

#include "engine/anim/Tween.h"

namespace Yoln::Engine {

/// One tween or sequence. Internal to the tweens.
struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> target;
    Tweened what = Tweened::Value;
    std::function<Vec4()> read;  // both empty for a sequence
    std::function<void(Vec4)> write;
    std::optional<Vec4> from;
    Vec4 to{0};
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool speedBased = false;
    bool keep = false;
    bool spared = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    float elapsed = 0;  // the delay included
    int lap = 0;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool dead = false;
    bool inSequence = false;

    bool IsLive() const { return !dead && target; }
    /// With the delay and the loops; an endless tween counts once.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    /// Fixes the start and end values and the duration.
    void Settle();
    void AdvanceTo(float seconds);
    void Rewind();
    void Kill(Finish finish);

private:
    void Apply(float secondsIntoLap);
};

/// Starts a tween of up to four numbers.
Tween StartTween(Ref<Object> target, Tweened what, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to,
                 float seconds);

}  // namespace Yoln::Engine
