#pragma once

#include <vector>

#include "battle/ArchiveUses.h"
#include "core/Prelude.h"

namespace Yoln {

/// An artist's aid for previewing the hero models under its node with their effects; no match uses it. Its operations
/// are messages: Idle, Attack, Attack2, Attack3, AttackSkill, AttackSSS, AttackSSS1, Die, Run, Victory, Appears, Pet.
class ActorParticleComponent final : public Component {
public:
    static void Describe(Fields<ActorParticleComponent>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override { _archives.Release(); }
    void OnMessage(std::string_view name, const std::string& argument) override;

private:
    void LateUpdate() override;
    void Preview(std::string_view state);
    void Pet();
    Routine Shoot(Ref<Node> pet);

    Ref<Node> m_target;
    int m_afterDie = 1;  // as `Hero::AfterDie`

    std::vector<Ref<Animator>> _animators;
    Ref<Animator> _bodyAnimator;
    Ref<Node> _targetSpineT;
    std::size_t _petCounter = 0;
    bool _catchAnimationFinish = false;
    ArchiveUses _archives;
};

}  // namespace Yoln
