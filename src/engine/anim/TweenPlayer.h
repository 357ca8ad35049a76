#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace Yoln::Engine {

/// A tween of its own node, authored in a template. Its members are its fields.
class TweenPlayer final : public Component {
public:
    /// `Fade` takes the node's `CanvasGroup`, or else its graphic.
    enum class Property { Move, Rotate, Scale, Fade, Fill };
    enum class Start { Manual, OnCreate, OnEnable };

    static void Describe(Fields<TweenPlayer>& fields);

    /// Goes on from where it is, making the tween first if there is none.
    void Play();
    void Pause();
    void Rewind();
    void Restart();
    /// Makes the tween anew, paused, from the fields and the node as they are now.
    void Rebuild();
    void Kill();
    bool IsPlaying() const { return _tween.IsPlaying(); }
    const Tween& GetTween() const { return _tween; }

    Property property = Property::Scale;
    /// Without it, the tween starts from the node's own value.
    std::optional<Vec3> from;
    /// Fades and fills use x.
    Vec3 to{1};
    bool relative = false;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// -1 for ever.
    int loops = 1;
    Loop loop = Loop::Restart;
    Start start = Start::OnEnable;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Kill(); }
    Tween Make();

    Tween _tween;
};

}  // namespace Yoln::Engine
