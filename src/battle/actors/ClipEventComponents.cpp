/*
 * Turns the events on a model's clips into sounds and effects. Each component takes its event in
 * OnMessage, looks in its own cache and loads the archive on a miss, so the first use may come
 * late while later ones start at once. Sounds play on a pool of reused sources; effects are fresh
 * copies that remove themselves after a fixed time.
 */
#include "battle/actors/ClipEventComponents.h"

#include "battle/Battlefield.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/SimpleEffects.h"
#include "core/sound/SoundManager.h"
#include "core/util/Strings.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

std::string ArchiveOf(const std::string& entry) {
    // "fire@2" gives "fire". Without an "@", find returns npos and substr keeps the whole entry.
    return entry.substr(0, entry.find('@'));
}

}  // namespace

void ActorSoundComponent::OnMessage(std::string_view name, const std::string& argument) {
    if (name == "PlaySound") PlaySound(argument);
}

void ActorSoundComponent::PlaySound(const std::string& sound) {
    if (!ResourceMgr::Instance().InitFinished) return;
    // The empty entry goes in before the load starts, so a repeat in the meantime finds a null
    // clip and stays silent instead of loading again.
    if (const auto [known, isNew] = _audioClips.try_emplace(sound); !isNew) return Play(known->second);
    _archives.Load<AudioClip>("Audios/Sound/Actor/" + sound,
                              [this, sound](const AudioClipPtr& clip) { Play(_audioClips[sound] = clip); });
}

void ActorSoundComponent::Play(const AudioClipPtr& clip) {
    if (!clip) return;
    AudioSource& source = TakeSource();
    source.clip = clip;
    source.mute = _inMute || !SoundManager::Instance().EffectSoundEnabled();
    source.Play();
}

AudioSource& ActorSoundComponent::TakeSource() {
    Ref<AudioSource> taken;
    // One pass both picks and prunes. With one playing source and then idle A and B, the playing
    // one stays, A is taken and kept in the pool, and B is destroyed and dropped.
    std::erase_if(_audioSourcePool, [&](const Ref<AudioSource>& source) {
        if (source->IsPlaying()) return false;
        if (!taken) taken = source;
        if (source != taken) Destroy(source);
        return source != taken;
    });
    if (taken) return *taken;
    if (!_soundObj) _soundObj = Node::Create("Sound", Owner().Parent());
    return *_audioSourcePool.emplace_back(_soundObj->Add<AudioSource>());
}

void ActorSoundComponent::Unload() {
    _audioSourcePool.clear();
    _audioClips.clear();
    _archives.Release();
}

void AnimationEventComponent::OnStart() {
    const auto* animator = Owner().TryGet<Animator>();
    if (!animator || !ResourceMgr::Instance().InitFinished) return;
    for (const ClipEvent& event : animator->ClipEvents()) {
        if (event.name != "AttackParticle" && event.name != "UniqueSkillParticle") continue;
        for (const std::string& entry : Split(event.argument, ','))
            WithTemplate(ArchiveOf(entry), [](const Template&) {});
    }
}

void AnimationEventComponent::OnMessage(std::string_view name, const std::string& argument) {
    if (name == "AttackParticle") AttackParticle(argument);
}

void AnimationEventComponent::AttackParticle(const std::string& bundle) {
    const std::vector<std::string> choices = Split(bundle, ',');
    if (choices.empty() || !ResourceMgr::Instance().InitFinished) return;
    const std::string& choice = choices[Random::Range(0, static_cast<int>(choices.size()))];
    // Whether the effect stands in the world is worked out now and captured by value, because the
    // list of choices is gone by the time a load finishes.
    WithTemplate(ArchiveOf(choice),
                 [this, inWorld = choice.ends_with("@2")](const Template& effect) { Play(effect, inWorld); });
}

void AnimationEventComponent::WithTemplate(const std::string& archive, std::function<void(const Template&)> use) {
    if (const auto cached = _templates.find(archive); cached != _templates.end()) return use(*cached->second);
    // Uses that come before the archive has arrived each make their own request and each get their
    // effect; the first to arrive fills the cache.
    _archives.Load<Template>(archive, [this, archive, use = std::move(use)](const TemplatePtr& effect) {
        _templates.try_emplace(archive, effect);
        use(*effect);
    });
}

void AnimationEventComponent::Play(const Template& effect, bool inWorld) {
    const Ref<Node> model = Owner().Parent();
    Node& copy = inWorld ? Battlefield::Loosen(Instantiate(effect)) : Instantiate(effect, model);
    // The copy's own position serves as an offset from the model: (1, 0, 0) with the model at (5,
    // 0, 2) gives (6, 0, 2). The model's rotation is not applied here.
    if (inWorld && model) copy.SetPosition(copy.Position() + model->Position());
    AutoDestroy::After(AutoDestroy::kEffectSeconds, copy);

    const auto* animator = Owner().TryGet<Animator>();
    // The animator's speed is read once: a mover at 10 under an animator at 1.5 flies at 15, and
    // later changes of speed do not reach it.
    if (auto* mover = copy.TryGet<ProjectileMover>(); mover && animator) mover->speed *= animator->speed;
}

void AnimationEventComponent::Unload() {
    _templates.clear();
    _archives.Release();
}

}  // namespace Yoln
