#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

class Voice;

/// Plays clips at its node. Its fields may change at any time and take effect within a frame. Playback is timed on the
/// engine's clock, so it behaves the same with no sound device. Disabling the source stops it.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioSource();
    ~AudioSource() override;

    /// Plays `clip` from its start, in place of the previous `Play`.
    void Play();
    /// Plays over whatever else is playing, at `volume` times `volumeScale`, and never loops.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    /// Cuts the one-shots too.
    void Stop();
    /// Counts the one-shots too.
    bool IsPlaying() const;
    /// Seconds into `clip`; 0 when it is not playing.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    AudioClipPtr clip;
    float volume = 1;
    /// Also the speed of playback.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// From 0, heard alike everywhere, to 1, fully positional.
    float spatialBlend = 0;
    /// A positional sound fades linearly from full at `minDistance` to nothing at `maxDistance`.
    float minDistance = 1;
    float maxDistance = 500;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Hands the present fields and position to the voices.
    void Mix();

    std::unique_ptr<Voice> _main;
    std::vector<std::unique_ptr<Voice>> _oneShots;
};

/// Where positional sounds are heard from. Without an enabled one, that is the main camera.
class AudioListener final : public Component {
private:
    void OnEnable() override;
};

}  // namespace Yoln::Engine
