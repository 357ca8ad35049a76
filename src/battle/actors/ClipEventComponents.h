#pragma once

#include <map>

#include "battle/ArchiveUses.h"
#include "core/Prelude.h"

// These sit beside a model's animator and answer the events on its clips. What they make goes under their node's
// parent.
namespace Yoln {

/// Answers "PlaySound", whose argument names a clip under "Audios/Sound/Actor/".
class ActorSoundComponent final : public Component {
public:
    /// A sound that is still loading, or that failed to load, is silent.
    void PlaySound(const std::string& sound);
    /// Holds for the sounds that start from now on.
    void Mute(bool muted) { _inMute = muted; }
    void Unload();

protected:
    void OnMessage(std::string_view name, const std::string& argument) override;
    void OnDestroy() override { Unload(); }

private:
    void Play(const std::shared_ptr<AudioClip>& clip);
    /// The first idle source, or a new one. Further idle ones are destroyed.
    AudioSource& TakeSource();

    std::map<std::string, std::shared_ptr<AudioClip>> _audioClips;
    std::vector<Ref<AudioSource>> _audioSourcePool;
    Ref<Node> _soundObj;
    bool _inMute = false;
    ArchiveUses _archives;
};

/// Answers "AttackParticle", whose argument is an effect's archive, or several to choose from joined by ",". One that
/// ends in "@2" is left standing in the world instead of following the hero.
class AnimationEventComponent final : public Component {
public:
    void AttackParticle(const std::string& bundle);
    void Unload();

protected:
    /// Loads the effects of all the clips ahead.
    void OnStart() override;
    void OnMessage(std::string_view name, const std::string& argument) override;
    void OnDestroy() override { Unload(); }

private:
    void WithTemplate(const std::string& archive, std::function<void(const Template&)> use);
    void Play(const Template& effect, bool inWorld);

    std::map<std::string, std::shared_ptr<Template>> _templates;
    ArchiveUses _archives;
};

/// Mark a model whose clips carry those events only because it shares them with the body.
class ActorSoundIgnoreComponent final : public Component {};
class AnimationEventIgnoreComponent final : public Component {};

}  // namespace Yoln
