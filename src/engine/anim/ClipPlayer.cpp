/*
 * Moves a normalized time along one clip and lets the pose put the matching values on the nodes
 * below its own. Advance does so while playing and sends the events passed; Play and Seek jump
 * without sending any.
 */
#include "engine/anim/ClipPlayer.h"

namespace Yoln::Engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clip", &ClipPlayer::_clip)
        .Add("speed", &ClipPlayer::speed)
        .Add("playOnStart", &ClipPlayer::_playOnStart);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // Shown in the animation phase: the nodes below may not have been created yet.
    if (!_playOnStart) return;
    _playing = true;
    _time = 0;
}

void ClipPlayer::Play(float normalizedTime) {
    _playing = true;
    Seek(normalizedTime);
}

void ClipPlayer::Seek(float normalizedTime) {
    _time = normalizedTime;
    _pose.Apply(Owner(), _clip, _time);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;
    const float from = _time;
    const float to = from + seconds * speed / Length();
    // A clip that does not loop ends here: at 0.9, a step of 0.2 gives 1.1, so playing stops and 1
    // is shown.
    _playing = _clip.loop || (speed < 0 ? to > 0 : to < 1);
    Seek(_playing ? to : glm::clamp(to, 0.0f, 1.0f));
    // Sent last, so that a handler that calls Play or Stop has the final word.
    Send(_clip.EventsBetween(from, to));
}

}  // namespace Yoln::Engine
