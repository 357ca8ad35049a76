/*
 * Gives an effect its sound by creating a separate node with a ParticleAudioItem, copying the
 * settings to it and playing it. The item then runs up to three routines: one waits out the delay
 * and starts the source, one cuts or rewinds at m_length, and one destroys the node.
 */
#include "core/sound/ParticleAudioComponent.h"

#include "core/R.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace Yoln {
namespace {

constexpr float kSilentDistance = 45;

}  // namespace

void ParticleAudioItem::Play() {
    _audioSource = Owner().Add<AudioSource>();
    _audioSource->clip = m_clip;
    _audioSource->spatialBlend = 1;
    _audioSource->minDistance = 1;
    _audioSource->maxDistance = kSilentDistance;
    // The source loops by itself only over the whole clip. With a positive m_length,
    // WatchAudioTime does the rewinding instead.
    _audioSource->loop = m_loop && m_length < 0;
    StartRoutine(DelayPlayAudio(), "DelayPlayAudio");
    // This wait starts together with the delay and includes it: with m_delay 2 and
    // m_destoryOnDelay 3, the node goes about one second after the sound begins.
    if (m_destoryOnDelay > 0) StartRoutine(DestroyAfterDelay(), "DestroyAfterDelay");
}

Routine ParticleAudioItem::DelayPlayAudio() {
    if (m_delay > R::EPSILON) co_await Seconds(m_delay);
    if (m_length > 0) StartRoutine(WatchAudioTime(), "WatchAudioTime");
    _audioSource->pitch = m_speed;
    _audioSource->mute = !SoundManager::Instance().EffectSoundEnabled();
    _audioSource->Play();
}

Routine ParticleAudioItem::WatchAudioTime() {
    for (;;) {
        co_await EndOfFrame();
        if (_stopped) co_return;
        // The position is looked at once a frame, so with m_length 0.5 the cut comes at the first
        // end of frame at or after 0.5 seconds.
        if (_audioSource->PlayPosition() < m_length) continue;
        if (m_loop) {
            _audioSource->SetPlayPosition(0);
        } else {
            _audioSource->Stop();
        }
    }
}

Routine ParticleAudioItem::DestroyAfterDelay() {
    co_await Seconds(m_destoryOnDelay);
    m_clip = nullptr;
    DestroyImmediate(Owner());
}

void ParticleAudioComponent::Describe(Fields<ParticleAudioComponent>& fields) {
    fields.Add("m_clip", &ParticleAudioComponent::m_clip)
        .Add("m_speed", &ParticleAudioComponent::m_speed)
        .Add("m_delay", &ParticleAudioComponent::m_delay)
        .Add("m_length", &ParticleAudioComponent::m_length)
        .Add("m_loop", &ParticleAudioComponent::m_loop)
        .Add("m_destoryOnDelay", &ParticleAudioComponent::m_destoryOnDelay)
        .Add("m_followSelf", &ParticleAudioComponent::m_followSelf);
}

void ParticleAudioComponent::Stop() {
    if (_item) _item->Stop();
}

void ParticleAudioComponent::OnCreate() {
    if (!m_clip) return;
    Node& node = Node::Create(m_clip->name, m_followSelf ? Ref<Node>(Owner()) : Owner().Parent());
    node.SetPosition(Owner().Position());
    _item = node.Add<ParticleAudioItem>();
    // Copies just the settings part, which also replaces the item's own m_destoryOnDelay of 3 with
    // the component's value. It must precede Play, which reads these fields.
    static_cast<ParticleAudioSettings&>(*_item) = *this;
    _item->Play();
}

}  // namespace Yoln
