/*
 * Plays one of two stretches of the badge's clip and reports the end through a delayed call, or
 * jumps straight to the still badge. Both stretches and the jump first drop the pending call, so a
 * stretch that was cut short does not report its end.
 */
#include "ui/widgets/DuanweiAnim.h"

#include "engine/anim/ClipPlayer.h"

namespace Yoln {

namespace {

/// The badge stands still at this share of the way to the switch.
constexpr float kStill = 0.9f;

}  // namespace

void DuanweiAnim::Describe(Fields<DuanweiAnim>& fields) {
    fields.Add("switchTime", &DuanweiAnim::switchTime);
}

void DuanweiAnim::Play() {
    // With the default `switchTime` this stops at 0.84 * 0.9 = 0.756 of the clip, before the
    // break-up starts.
    PlayBetween(0, switchTime * kStill);
}

void DuanweiAnim::PlayUpGrade() {
    PlayBetween(switchTime, 1);
}

void DuanweiAnim::SetDuanweiNoPlay() {
    CancelAllCalls();
    auto& player = Owner().Get<ClipPlayer>();
    player.Seek(switchTime * kStill);
    player.Stop();
}

void DuanweiAnim::PlayBetween(float from, float to) {
    CancelAllCalls();
    auto& player = Owner().Get<ClipPlayer>();
    player.speed = 1;
    player.Play(from);
    CallLater(player.Length() * (to - from), [this] {
        Owner().Get<ClipPlayer>().Stop();
        // Runs a copy, since the callback may replace `onFinished` or destroy the badge.
        if (const auto finished = onFinished) finished();
    });
}

void DuanweiAnim::SplashEvent() {
    if (const auto splash = OnSplash) splash(*this);
}

void DuanweiAnim::OnMessage(std::string_view name, const std::string&) {
    if (name == "SplashEvent") SplashEvent();
    if (name == "DestroySelf") DestroySelf();
}

}  // namespace Yoln
