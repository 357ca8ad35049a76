/*
 * Turns a source's fields into the gain, pitch, looping and direction that its voices play with.
 * `Play` and `PlayOneShot` create voices; `Update` then drops the drained ones and calls `Mix`,
 * which hands the present fields to those that remain. Listeners put themselves at the front of a
 * shared list when enabled, and `Mix` measures distance and direction from the first active one,
 * or from the main camera.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Voice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {
namespace {

// Disabling a listener does not take it off the list, so readers must check each entry. Dead
// entries go when another listener is enabled.
RunLocal<std::vector<Ref<AudioListener>>> listeners;

Ref<Node> ListenerNode() {
    for (const auto& listener : *listeners) {
        if (listener && listener->IsActiveAndEnabled()) return listener->Owner();
    }
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    _main = clip && IsActiveAndEnabled() ? std::make_unique<Voice>(clip, 1) : nullptr;
    Mix();
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    _oneShots.push_back(std::make_unique<Voice>(std::move(shot), volumeScale));
    Mix();
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (_main && !_main->IsOver()) || !std::ranges::all_of(_oneShots, &Voice::IsOver);
}

float AudioSource::PlayPosition() const {
    return _main && !_main->IsOver() ? static_cast<float>(_main->Position()) : 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    if (_main) _main->Seek(std::max(seconds, 0.0f));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // A voice that is merely over may still be sounding on the device, and destroying it then
    // would cut off its end.
    if (_main && _main->HasDrained()) _main.reset();
    std::erase_if(_oneShots, [](const auto& shot) { return shot->HasDrained(); });
    Mix();
}

void AudioSource::Mix() {
    if (!_main && _oneShots.empty()) return;
    Voice::Mix mix{.gain = mute ? 0 : std::max(volume, 0.0f), .pitch = std::max(pitch, 0.0f)};
    if (const Ref<Node> listener = spatialBlend > 0 ? ListenerNode() : nullptr) {
        const Vec3 offset = Owner().Position() - listener->Position();
        // With `minDistance` 1, `maxDistance` 5 and a distance of 3, `fade` is 0.5: a
        // `spatialBlend` of 1 halves the gain, one of 0.5 leaves 0.75 of it. The floor avoids
        // dividing by zero or a negative range when the maximum does not exceed the minimum.
        const float fade = (glm::length(offset) - minDistance) / std::max(maxDistance - minDistance, 1e-3f);
        mix.gain *= 1 - spatialBlend * std::clamp(fade, 0.0f, 1.0f);
        mix.direction = glm::inverse(listener->Rotation()) * offset;
    }
    // The one-shots come before `loop` is set, as they share this mix and must not repeat.
    for (const auto& shot : _oneShots) shot->Apply(mix);
    mix.loop = loop;
    if (_main) _main->Apply(mix);
}

void AudioListener::OnEnable() {
    // Removing itself first moves a listener that is enabled again to the front instead of listing
    // it twice.
    std::erase_if(*listeners, [this](const auto& listener) { return !listener || listener.Get() == this; });
    listeners->insert(listeners->begin(), *this);
}

}  // namespace Yoln::Engine
