/*
 * Plays the sounds and music of the sound table and remembers the player's switches and volumes.
 * Initialize must succeed first, since the play calls do nothing before it. A sound passes the
 * checks of tryPlaySound, is entered in _soundClips, gets a source and starts once its audio has
 * loaded; Update later sweeps it out and frees what it held. Music stays outside that list:
 * _lastPlayedMusic holds the current track, so that it can be started again after a pause or when
 * music is switched back on.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>

#include "core/config/ConfigMgr.h"
#include "core/config/records/SoundData.h"
#include "core/resources/ResourceMgr.h"
#include "core/util/TimeHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Settings.h"

namespace Yoln {
namespace {

// Despite their names, these three hold 1 for on.
constexpr const char* kEffectSoundKey = "effectSoundDisabled";
constexpr const char* kSoundKey = "soundDisabled";
constexpr const char* kMusicKey = "musicDisabled";
constexpr const char* kMusicVolumeKey = "musicVolume";
constexpr const char* kSoundVolumeKey = "soundVolume";

constexpr float kSweepSeconds = 0.2f;
constexpr std::string_view kPositionalName = "3d";
constexpr std::size_t kMostIdleSources = 5;
constexpr float kFullVolumeDistance = 30;
constexpr float kSilentDistance = 50;

/// Whether the switch changed.
bool StoreSwitch(bool& field, bool enabled, const char* key) {
    // The exchange stores the new value and yields the old one, so setting a switch to what it
    // already is writes nothing to the settings.
    if (std::exchange(field, enabled) == enabled) return false;
    Settings::SetInt(key, enabled ? 1 : 0);
    Settings::Save();
    return true;
}

AudioSource& CreateSource(std::string name, Node& parent, float volume) {
    AudioSource& source = Node::Create(std::move(name), parent).Add<AudioSource>();
    source.volume = volume;
    return source;
}

// Tolerates an empty source, so pausing or stopping the music works before Initialize has created
// any.
void Stop(Ref<AudioSource> source) {
    if (source) source->Stop();
}

}  // namespace

void SoundManager::Initialize() {
    if (_initialized) return;
    for (const SoundData* entry : ConfigMgr::Instance().GetAll<SoundData>()) _sounds.emplace(entry->name, entry);
    // Leaves _initialized false, so a later call tries again once the table has been loaded.
    if (_sounds.empty()) return Log::Error("加载音效配置失败");

    _effectSoundEnabled = Settings::GetInt(kEffectSoundKey, 1) != 0;
    _soundEnabled = Settings::GetInt(kSoundKey, 1) != 0;
    _musicEnabled = Settings::GetInt(kMusicKey, 1) != 0;
    // The member's current value is the fallback when nothing has been stored. The volumes are
    // read before the sources below are created with them.
    _musicVolume = Settings::GetFloat(kMusicVolumeKey, _musicVolume);
    _soundVolume = Settings::GetFloat(kSoundVolumeKey, _soundVolume);
    _initialized = true;
    if (!musicSource) musicSource = CreateSource("Music", Owner(), _musicVolume);
    if (!soundSource) soundSource = CreateSource("Sound", Owner(), _soundVolume);
}

SoundManager::SoundClipPtr SoundManager::PlaySound(std::string_view soundName) {
    SoundClipPtr sound = tryPlaySound(soundName);
    if (!sound) return nullptr;
    // A reused clip may still own a positional source, which goes back to the pool as the clip
    // moves to the shared one. If it already had the shared source, Recicle3DSource ignores that
    // because its node is not named "3d".
    Recicle3DSource(std::exchange(sound->source, soundSource));
    sound->LoadAsync([](SoundClip& loaded) { loaded.source->PlayOneShot(loaded.clip, loaded.data.volume); });
    return sound;
}

void SoundManager::PlaySound(std::string_view soundName, Vec3 position) {
    const SoundClipPtr sound = tryPlaySound(soundName);
    if (!sound) return;
    if (!sound->source) sound->source = GetFree3DSource();
    sound->source->Owner().SetPosition(position);
    sound->LoadAsync([](SoundClip& loaded) {
        loaded.source->clip = loaded.clip;
        loaded.source->volume = loaded.data.volume;
        loaded.source->loop = false;
        loaded.source->Play();
    });
}

// Looks through the clips that the sweep has not yet removed, going by where their source stands
// and not by whether it is audible. A source at exactly the given distance does not count as near.
bool SoundManager::IsSoundPlayingNearBy(std::string_view soundName, Vec3 position, float distance) const {
    return std::ranges::any_of(_soundClips, [&](const SoundClipPtr& sound) {
        return sound->data.name == soundName && sound->source &&
               glm::distance(sound->source->Owner().Position(), position) < distance;
    });
}

void SoundManager::PlayMusic(std::string_view musicName) {
    if (!_initialized) return;
    const SoundData* entry = FindEntry(musicName);
    if (!entry) return Log::Error("playMusic no music {}", musicName);
    const bool isCurrent = _lastPlayedMusic && &_lastPlayedMusic->data == entry;
    // Asking again for the current track leaves it alone, unless its entry wants a rewind or has
    // several files to choose from.
    if (isCurrent && !entry->rewindOnPlay && entry->fileNames.size() < 2) return;

    // Recorded before the switch is tested, so a track requested while music is off starts when
    // SetMusicEnabled turns it on.
    _lastPlayedMusic = std::make_shared<SoundClip>(*entry);
    if (!_musicEnabled) return;
    _lastPlayedMusic->reservedTimeStamp = TimeHelper::Timestamp();
    PlayMusic(_lastPlayedMusic);
}

void SoundManager::PlayMusic(const SoundClipPtr& soundClip) {
    // Resumed and SetMusicEnabled pass _lastPlayedMusic unchecked, and it is empty before the
    // first track and after StopMusic.
    if (!soundClip) return;
    soundClip->source = musicSource;
    soundClip->LoadAsync(Bind([this](SoundClip& loaded) {
        // The music may have been stopped, replaced or switched off while this was loading.
        if (&loaded != _lastPlayedMusic.get() || !_musicEnabled) return;
        musicSource->clip = loaded.clip;
        musicSource->loop = loaded.data.loop;
        // A volume of 0 in the table does not mute the track; the source keeps the volume it has.
        if (loaded.data.volume != 0) musicSource->volume = loaded.data.volume;
        musicSource->Play();
    }));
}

// Also forgets the track, so neither Resumed nor the music switch brings it back. Paused and
// switching music off keep it for that purpose.
void SoundManager::StopMusic() {
    Stop(musicSource);
    _lastPlayedMusic = nullptr;
}

// Only stores the choice. ParticleAudioItem reads it when a sound starts, so one that is already
// playing stays as it is.
void SoundManager::SetEffectSoundEnabled(bool enabled) {
    StoreSwitch(_effectSoundEnabled, enabled, kEffectSoundKey);
}

// Takes effect in tryPlaySound, which refuses new sounds while the switch is off; those already
// playing run on.
void SoundManager::SetSoundEnabled(bool enabled) {
    StoreSwitch(_soundEnabled, enabled, kSoundKey);
}

void SoundManager::SetMusicEnabled(bool enabled) {
    if (!StoreSwitch(_musicEnabled, enabled, kMusicKey)) return;
    if (enabled) {
        PlayMusic(_lastPlayedMusic);
    } else {
        Stop(musicSource);
    }
}

void SoundManager::SetMusicVolume(float volume) {
    Settings::SetFloat(kMusicVolumeKey, _musicVolume = volume);
}

void SoundManager::SetSoundVolume(float volume) {
    Settings::SetFloat(kSoundVolumeKey, _soundVolume = volume);
}

void SoundManager::Paused() {
    Stop(soundSource);
    Stop(musicSource);
}

void SoundManager::Resumed() {
    // Goes through the normal start, so a track with several files may come back with a different
    // one.
    if (_musicEnabled) PlayMusic(_lastPlayedMusic);
}

void SoundManager::Update() {
    tick += Time::Delta();
    // Time adds up over the frames, and the list is swept when more than 0.2 seconds have
    // gathered.
    if (tick <= kSweepSeconds) return;
    tick = 0;
    const std::int64_t now = TimeHelper::Timestamp();
    std::erase_if(_soundClips, [now](const SoundClipPtr& sound) {
        const std::int64_t age = now - sound->reservedTimeStamp;
        // Age is in milliseconds and the clip's length in seconds. For a clip of 1.5 seconds, an
        // age of 2000 gives 2 > 1.5, so the sound is over if 2000 also exceeds _reservedTime. An
        // entry without a clip, because it is still loading or was released, counts as over at
        // once; LoadAsync copes with audio that arrives after that.
        const bool over =
            !sound->clip || (static_cast<float>(age) / 1000 > sound->clip->Length() && age > _reservedTime);
        if (!over || sound->data.loop) return false;
        sound->Dispose();
        return true;
    });
}

const SoundData* SoundManager::FindEntry(std::string_view name) const {
    const auto entry = _sounds.find(name);
    return entry == _sounds.end() ? nullptr : entry->second;
}

// Decides whether a sound may play and returns its entry, or null to refuse. A live entry of the
// same name is reused, unless its data has NoResolved set, which gives every play an entry of its
// own.
SoundManager::SoundClipPtr SoundManager::tryPlaySound(std::string_view soundName) {
    if (!_initialized || !_soundEnabled || soundName.empty()) return nullptr;
    const std::int64_t now = TimeHelper::Timestamp();
    SoundClipPtr live;
    std::size_t liveCount = 0;
    for (const SoundClipPtr& sound : _soundClips) {
        if (sound->IsDiscarded()) continue;
        ++liveCount;
        if (!live && sound->data.name == soundName) live = sound;
    }
    // The limit holds back new names; one that is already live can still be played when the list
    // is full.
    if (!live && liveCount >= _maxSoundLimit) return nullptr;
    if (live && live->data.NoResolved) live = nullptr;
    // Drops repeats that come too quickly. If _reservedTime were 100, a request 60 milliseconds
    // after the last would be refused and one after 100 would pass.
    if (live && now - live->reservedTimeStamp < _reservedTime) return nullptr;

    const SoundData* entry = FindEntry(soundName);
    if (!entry) {
        Log::Error("PlaySound no sound {}", soundName);
        return nullptr;
    }
    // Comes after every refusal, so a sound that does not get to play leaves the music running.
    if (entry->stoppingMusic) StopMusic();
    if (!live) live = _soundClips.emplace_back(std::make_shared<SoundClip>(*entry));
    // A reused entry gets a fresh time too, so the sweep measures its age from the latest play.
    live->reservedTimeStamp = now;
    return live;
}

Ref<AudioSource> SoundManager::GetFree3DSource() {
    Ref<AudioSource> source;
    if (!free3DSources.empty()) {
        source = free3DSources.front();
        free3DSources.pop_front();
    }
    // The pool may be empty or its reference may have outlived the node. Either way the shared
    // source's node is copied, and the copy is then set up below as a positional one.
    if (!source) source = Instantiate(soundSource->Owner(), Owner()).Get<AudioSource>();
    source->Stop();
    // Recicle3DSource recognizes pooled sources by this name. Under another name, the source would
    // never return to the pool.
    source->Owner().name = kPositionalName;
    source->spatialBlend = 1;
    source->minDistance = kFullVolumeDistance;
    source->maxDistance = kSilentDistance;
    return source;
}

void SoundManager::Recicle3DSource(Ref<AudioSource> source) {
    // Keeps the shared "Sound" and "Music" sources out of the pool, where they would be handed out
    // and moved about.
    if (!source || source->Owner().name != kPositionalName) return;
    source->clip = nullptr;
    // Five sources may wait idle; a sixth is destroyed instead of kept.
    if (free3DSources.size() >= kMostIdleSources) return Destroy(source->Owner());
    free3DSources.push_back(source);
}

// Undoes one count made by SoundClip::Hold and unloads the audio when none is left. The pointer
// passed in must be the caller's own, as Release does with its local copy: a reference to the key
// inside referenceCounts would dangle after the erase, before the unload uses it.
void SoundManager::DecreaseRefCount(const AudioClipPtr& audio, const std::string& archive) {
    if (--referenceCounts[audio] > 0) return;
    referenceCounts.erase(audio);
    ResourceMgr::Instance().UnloadAsset(archive, *audio);
}

}  // namespace Yoln
