/*
 * Builds a tween from the authored fields and drives it from the component's lifecycle callbacks.
 * Play makes the tween when the handle is no longer active, and Rebuild always leaves the new one
 * paused, so that it moves only once Play goes on to start it. As a kept tween survives its end,
 * Restart rewinds and replays the same one, and changed fields count only after the next Rebuild.
 */
#include "engine/anim/TweenPlayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Yoln::Engine {

void TweenPlayer::Describe(Fields<TweenPlayer>& fields) {
    fields.Add("property", &TweenPlayer::property, {"Move", "Rotate", "Scale", "Fade", "Fill"})
        .Add("from", &TweenPlayer::from)
        .Add("to", &TweenPlayer::to)
        .Add("relative", &TweenPlayer::relative)
        .Add("duration", &TweenPlayer::duration)
        .Add("delay", &TweenPlayer::delay)
        .Add("ease", &TweenPlayer::ease)
        .Add("loops", &TweenPlayer::loops)
        .Add("loop", &TweenPlayer::loop, {"Restart", "Yoyo"})
        .Add("start", &TweenPlayer::start, {"Manual", "OnCreate", "OnEnable"});
}

void TweenPlayer::Play() {
    if (!_tween.IsActive()) Rebuild();
    _tween.Play();
}

void TweenPlayer::Pause() {
    _tween.Pause();
}

void TweenPlayer::Rewind() {
    _tween.Rewind();
}

void TweenPlayer::Restart() {
    Rewind();
    Play();
}

void TweenPlayer::Rebuild() {
    // The handle does not own the tween, so overwriting it without killing would leave the old
    // tween running beside the new one.
    Kill();
    _tween = Make().SetEase(ease).SetDelay(delay).SetLoops(loops, loop).Keep();
    if (relative) _tween.SetRelative();
    // Nobody would restart it, and a popup caught easing in would stay half shown.
    if (start != Start::Manual) _tween.Spare();
    if (from) _tween.StartAt(*from);
    _tween.Pause();
}

void TweenPlayer::Kill() {
    _tween.Kill();
}

void TweenPlayer::OnCreate() {
    if (start == Start::OnCreate) Play();
}

void TweenPlayer::OnEnable() {
    if (start == Start::OnEnable) Restart();
}

// OnEnable starts over from the beginning, so no progress needs saving here. Tweens with another
// start mode are not paused by disabling.
void TweenPlayer::OnDisable() {
    if (start == Start::OnEnable) Pause();
}

Tween TweenPlayer::Make() {
    Node& node = Owner();
    switch (property) {
        case Property::Move: return Tweens::MoveAnchored(node, Vec2(to), duration);
        case Property::Rotate: return Tweens::RotateLocal(node, to, duration);
        case Property::Scale: return Tweens::Scale(node, to, duration);
        case Property::Fill: return Tweens::Fill(node.Get<Image>(), to.x, duration);
        case Property::Fade: break;
    }
    auto* group = node.TryGet<CanvasGroup>();
    return group ? Tweens::Fade(*group, to.x, duration) : Tweens::Fade(node.Get<Graphic>(), to.x, duration);
}

}  // namespace Yoln::Engine
