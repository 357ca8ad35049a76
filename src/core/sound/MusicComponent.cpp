/*
 * Keeps one of two music loops going on a single source. Loop loads a clip, plays it and starts a
 * named routine that waits for the clip's length and calls the same play method again, so each
 * round passes through the resource manager anew. Starting one loop stops the other's pending
 * repeat.
 */
#include "core/sound/MusicComponent.h"

#include "core/resources/ResourceMgr.h"
#include "engine/audio/AudioSource.h"

namespace Yoln {
namespace {

constexpr const char* kHomeLoop = "AudioPlayFinished";
constexpr const char* kBattleLoop = "BattleAudioPlayFinished";

}  // namespace

void MusicComponent::PlayMusicAudio() {
    StopRoutine(kBattleLoop);
    Loop("music_", 0, 0.7f, kHomeLoop, &MusicComponent::PlayMusicAudio);
}

void MusicComponent::PlayBattleMusicAudio() {
    StopRoutine(kHomeLoop);
    Loop("battle_", 2, 0.6f, kBattleLoop, &MusicComponent::PlayBattleMusicAudio);
}

void MusicComponent::OnCreate() {
    _instance = *this;
    Owner().MakePersistent();
    _audioSource = Owner().Add<AudioSource>();
    // Holds until the first clip arrives, which sets 0.7 for home or 0.6 for battle.
    _audioSource->volume = 0.3f;
}

void MusicComponent::Loop(std::string_view prefix, int index, float volume, const char* routineName,
                          void (MusicComponent::*again)()) {
    _index = index;
    const std::string name = fmt::format("{}{}", prefix, index);
    ResourceMgr::Instance().Load<AudioClip>("Audios/Music/" + name, name, Bind([=, this](const AudioClipPtr& clip) {
                                                // Home music has index 0 and battle music 2. A home
                                                // clip that arrives after battle music was requested
                                                // finds 2 in _index and is dropped, so a slow load
                                                // cannot replace the newer choice.
                                                if (!clip || _index != index) return;
                                                _audioSource->clip = clip;
                                                _audioSource->volume = volume;
                                                _audioSource->Play();
                                                RestartRoutine(RepeatAfter(clip->Length(), again), routineName);
                                            }));
}

Routine MusicComponent::RepeatAfter(float seconds, void (MusicComponent::*again)()) {
    co_await Seconds(seconds);
    (this->*again)();
}

}  // namespace Yoln
