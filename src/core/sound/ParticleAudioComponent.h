#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// How an effect's sound plays. Times are in seconds.
struct ParticleAudioSettings {
    std::shared_ptr<AudioClip> m_clip;
    float m_speed = 1;  ///< the pitch
    float m_delay = 0;
    float m_length = -1;  ///< when positive, the sound stops or starts again there
    bool m_loop = false;
    float m_destoryOnDelay = -1;  ///< when positive, the sound's node is destroyed after that long
};

/// The positional sound of one effect, on a node of its own.
class ParticleAudioItem final : public Component, public ParticleAudioSettings {
public:
    ParticleAudioItem() { m_destoryOnDelay = 3; }

    /// Muted for good when effect sound is switched off as it starts.
    void Play();
    /// Stops cutting the sound at `m_length`; it plays on to the end of its clip.
    void Stop() { _stopped = true; }

private:
    Routine DelayPlayAudio();
    Routine WatchAudioTime();
    Routine DestroyAfterDelay();

    Ref<AudioSource> _audioSource;
    bool _stopped = false;
};

/// Gives an effect's template a sound, which starts when the effect is created.
class ParticleAudioComponent final : public Component, public ParticleAudioSettings {
public:
    static void Describe(Fields<ParticleAudioComponent>& fields);

    void Stop();

    /// Whether the sound goes under this node, or beside it so as to outlast it.
    bool m_followSelf = true;

private:
    void OnCreate() override;

    Ref<ParticleAudioItem> _item;
};

}  // namespace Yoln
