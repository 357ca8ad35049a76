/*
 * Manages the audio behind one sound: picks a file, loads it, counts the reference with
 * SoundManager and gives it up again. Hold and Release keep that count balanced, while Dispose
 * also hands a positional source back for reuse.
 */
#include "core/config/records/SoundData.h"
#include "core/resources/ResourceMgr.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace Yoln {

void SoundManager::SoundClip::Discard() {
    Release();
    Status = 1;
    // Once disposed, it has left its source to other sounds.
    if (source && !_disposed) source->Stop();
}

void SoundManager::SoundClip::Dispose() {
    // A second call must not return the source again, as it may already serve another sound.
    if (std::exchange(_disposed, true)) return;
    Release();
    if (HaveInstance()) Instance().Recicle3DSource(source);
}

bool SoundManager::SoundClip::IsPlaying() const {
    return source && source->IsPlaying();
}

void SoundManager::SoundClip::LoadAsync(Starter start) {
    const std::string& path = data.RandomFileName();
    // "UI/Tap" gives "Tap". A path without a slash is taken whole, since npos + 1 wraps to 0.
    const std::string assetName = path.substr(path.rfind('/') + 1);
    if (clip && clip->name == assetName) {
        if (source) start(*this);
        return;
    }
    const std::string archive = "Audios/" + path;
    // The shared pointer keeps this object alive until the load answers, even if the sweep has
    // dropped it meanwhile.
    const auto arrived = [self = shared_from_this(), start, path, archive](AudioClipPtr audio) {
        if (!audio) return Log::Error("load sound error {}", path);
        self->Hold(std::move(audio), archive);
        if (self->source && !self->IsDiscarded()) start(*self);
        // No sweep will come for these; a source that was started keeps the audio for as long as it plays.
        if (self->_disposed || self->IsDiscarded()) self->Release();
    };
    ResourceMgr::Instance().Load<AudioClip>(archive, assetName, Instance().Bind(arrived));
}

void SoundManager::SoundClip::Hold(AudioClipPtr audio, std::string archive) {
    // The new audio is counted before the old is released. If both are the same, the count goes
    // from 1 to 2 and back to 1 instead of touching 0 and unloading the audio.
    ++Instance().referenceCounts[audio];
    Release();
    clip = std::move(audio);
    _archive = std::move(archive);
}

void SoundManager::SoundClip::Release() {
    // Emptying clip first makes a repeated release harmless, as when Dispose follows Discard.
    const AudioClipPtr audio = std::exchange(clip, nullptr);
    if (audio && HaveInstance()) Instance().DecreaseRefCount(audio, _archive);
}

}  // namespace Yoln
