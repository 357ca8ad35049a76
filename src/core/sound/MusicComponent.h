#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// A music loop on a source of its own. It survives scene loads and pays no heed to the sound manager's switches.
class MusicComponent final : public Component {
public:
    /// The one created last.
    static Ref<MusicComponent> Instance() { return _instance; }

    void PlayMusicAudio();
    void PlayBattleMusicAudio();

private:
    void OnCreate() override;
    void OnStart() override { PlayMusicAudio(); }
    /// Plays the clip `prefix` + `index`, then calls `again` from a routine of that name.
    void Loop(std::string_view prefix, int index, float volume, const char* routineName,
              void (MusicComponent::*again)());
    Routine RepeatAfter(float seconds, void (MusicComponent::*again)());

    static inline Ref<MusicComponent> _instance;
    Ref<AudioSource> _audioSource;
    int _index = 0;
};

}  // namespace Yoln
