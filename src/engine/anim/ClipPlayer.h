#pragma once

#include "engine/anim/Pose.h"

namespace Yoln::Engine {

/// Plays one clip that is written in the template. Fields: clip, speed, playOnStart.
class ClipPlayer final : public Animated {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Shows that point of the clip at once and plays on from it.
    void Play(float normalizedTime = 0);
    /// The nodes stay as they are.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Shows that point of the clip, without the events on the way.
    void Seek(float normalizedTime);
    float NormalizedTime() const { return _time; }
    /// In seconds, at speed 1.
    float Length() const { return _clip.Length(); }

    void Advance(float seconds) override;

    float speed = 1;

protected:
    void OnEnable() override;

private:
    AnimationClip _clip;
    bool _playOnStart = false;
    bool _playing = false;
    float _time = 0;
    Pose _pose;
};

}  // namespace Yoln::Engine
