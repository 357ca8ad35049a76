#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/MonoSingleton.h"

namespace Yoln {

struct SoundData;

/// Plays the effects and the music of the sound table by name, and owns the sound settings. Before `Initialize` it
/// refuses everything.
class SoundManager final : public MonoSingleton<SoundManager> {
public:
    /// One instance of a sound. It holds one count on its audio, from the load until it is discarded or disposed.
    class SoundClip : public std::enable_shared_from_this<SoundClip> {
    public:
        explicit SoundClip(const SoundData& entry) : data(entry) {}

        /// Stops its source, which for a 2D effect cuts the other 2D effects too. It will not start late.
        void Discard();
        void Dispose();
        bool IsPlaying() const;

        const SoundData& data;
        std::shared_ptr<AudioClip> clip;     ///< null until loaded
        std::int64_t reservedTimeStamp = 0;  ///< server milliseconds of its last start
        Ref<AudioSource> source;
        int Status = 0;  ///< 1 once discarded

    private:
        friend class SoundManager;
        using Starter = std::function<void(SoundClip&)>;

        bool IsDiscarded() const { return Status == 1; }
        /// Picks one of the entry's files, loads it if need be and starts it.
        void LoadAsync(Starter start);
        void Hold(std::shared_ptr<AudioClip> audio, std::string archive);
        void Release();

        std::string _archive;
        bool _disposed = false;
    };
    using SoundClipPtr = std::shared_ptr<SoundClip>;

    void Initialize();

    /// Null when refused: sound is off, the name is unknown or was started within the last 400 ms, or ten others are
    /// live.
    SoundClipPtr PlaySound(std::string_view soundName);
    void PlaySound(std::string_view soundName, Vec3 position);
    bool IsSoundPlayingNearBy(std::string_view soundName, Vec3 position, float distance) const;

    /// Makes it the current music, which is remembered even while music is switched off.
    void PlayMusic(std::string_view musicName);
    void PlayMusic(const SoundClipPtr& soundClip);
    void StopMusic();

    /// Only kept here: actors and effects mute their own sources by it.
    bool EffectSoundEnabled() const { return _effectSoundEnabled; }
    void SetEffectSoundEnabled(bool enabled);
    bool SoundEnabled() const { return _soundEnabled; }
    void SetSoundEnabled(bool enabled);
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);
    /// The volumes that the sources start with; a change is heard from the next run.
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);

    void Paused();
    void Resumed();

    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;

private:
    static constexpr std::int64_t _reservedTime = 400;  // milliseconds
    static constexpr std::size_t _maxSoundLimit = 10;

    void Update() override;
    const SoundData* FindEntry(std::string_view name) const;
    SoundClipPtr tryPlaySound(std::string_view soundName);
    Ref<AudioSource> GetFree3DSource();
    void Recicle3DSource(Ref<AudioSource> source);
    void DecreaseRefCount(const std::shared_ptr<AudioClip>& audio, const std::string& archive);

    bool _effectSoundEnabled = false;
    bool _soundEnabled = false;
    bool _musicEnabled = false;
    float _musicVolume = 0.6f;
    float _soundVolume = 0.6f;
    bool _initialized = false;
    std::map<std::string, const SoundData*, std::less<>> _sounds;
    std::vector<SoundClipPtr> _soundClips;  // the live effects, oldest first
    SoundClipPtr _lastPlayedMusic;
    std::deque<Ref<AudioSource>> free3DSources;
    float tick = 0;
    std::map<std::shared_ptr<AudioClip>, int> referenceCounts;
};

}  // namespace Yoln
