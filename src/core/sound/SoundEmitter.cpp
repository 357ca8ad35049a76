/*
 * Plays a named sound when its node is enabled, disabled or clicked, or on a message. The trigger
 * handlers go through PlaySoundDelay, which plays at once or leaves the wait to a routine, and
 * both ways end in PlaySound.
 */
#include "core/sound/SoundEmitter.h"

#include "core/sound/SoundManager.h"

namespace Yoln {
namespace {

// The emitter may be destroyed during either wait, so the reference is tested again before use.
Routine PlayLater(Ref<SoundEmitter> emitter, float delay) {
    co_await NextFrame();
    if (delay > 0) co_await Seconds(delay);
    if (emitter) emitter->PlaySound();
}

}  // namespace

void SoundEmitter::Describe(Fields<SoundEmitter>& fields) {
    fields.Add("soundName", &SoundEmitter::soundName)
        .Add("isMusic", &SoundEmitter::isMusic)
        .Add("is3D", &SoundEmitter::is3D)
        .Add("trigger", &SoundEmitter::trigger, {"Enable", "Click", "Disable", "Manual"})
        .Add("delay", &SoundEmitter::delay);
}

void SoundEmitter::PlaySound() {
    SoundManager& sounds = SoundManager::Instance();
    // Music takes precedence: with isMusic set, is3D has no effect.
    if (isMusic) {
        sounds.PlayMusic(soundName);
    } else if (is3D) {
        sounds.PlaySound(soundName, Owner().Position());
    } else {
        sounds.PlaySound(soundName);
    }
}

void SoundEmitter::PlaySoundDelay(bool isEnable) {
    if (!isEnable && delay <= 0) return PlaySound();
    // The routine runs on the manager because a Disable trigger fires just as the emitter's own
    // node goes inactive.
    SoundManager::Instance().StartRoutine(PlayLater(*this, delay));
}

void SoundEmitter::OnEnable() {
    if (trigger == SoundEmitTrigger::Enable) PlaySoundDelay(true);
}

void SoundEmitter::OnDisable() {
    // A node may be disabled after the manager has gone, so this asks before Instance() is used.
    if (trigger == SoundEmitTrigger::Disable && SoundManager::HaveInstance()) PlaySoundDelay(false);
}

void SoundEmitter::OnPointerClick(const PointerEvent&) {
    if (trigger == SoundEmitTrigger::Click) PlaySoundDelay(false);
}

void SoundEmitter::OnMessage(std::string_view name, const std::string&) {
    if (name == "PlaySound") PlaySound();
}

}  // namespace Yoln
