#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;
struct TweenState;

enum class Loop { Restart, Yoyo };
/// What a tween changes, for killing only some of a target's tweens.
enum class Tweened { Value, Position, Rotation, Scale, Size, Color, Fill };
/// Whether a killed tween jumps to its end and runs its completion.
enum class Finish { No, Yes };

/// A handle to a running animation of one value. It starts by itself in the frame's tween phase, reads its start value
/// then, eases `OutQuad` unless told otherwise, and ends silently when its target is destroyed. Using the handle of a
/// finished tween does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// The duration is read as units a second.
    Tween SetSpeedBased() const;
    /// Jumps to that value now and starts from it.
    Tween StartAt(Vec3 value) const;
    /// Stays, paused, at its end instead of going, so that it can be restarted.
    Tween Keep() const;
    /// `Tweens::KillAll` leaves it running.
    Tween Spare() const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to that many seconds after its delay.
    void Seek(float seconds) const;
    void Kill(Finish finish = Finish::No) const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> Lock() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// Tweens one after another or side by side, played as one.
class Sequence final : public Tween {
public:
    Sequence() = default;
    /// Ends with `owner`, and is killed along with its tweens.
    explicit Sequence(Ref<Object> owner);

    Sequence Append(const Tween& tween) const;
    /// Beside the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

/// A tween's target is the node or component that is passed in.
namespace Tweens {

Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween MoveAnchored(Node& node, Vec2 to, float seconds);
/// One axis (0 is x) of the local or anchored position, or of the scale.
Tween MoveLocalAxis(Node& node, int axis, float to, float seconds);
Tween MoveAnchoredAxis(Node& node, int axis, float to, float seconds);
Tween ScaleAxis(Node& node, int axis, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// Through the Euler angles as written, so 360 is a full turn.
Tween RotateLocal(Node& node, Vec3 degrees, float seconds);
Tween Resize(Node& node, Vec2 sizeDelta, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

void Kill(Ref<Object> target, Finish finish = Finish::No);
void Kill(Ref<Object> target, Tweened what);
/// All but the spared ones, which include those that templates start by themselves. Runs no completions.
void KillAll();

}  // namespace Tweens

}  // namespace Yoln::Engine
