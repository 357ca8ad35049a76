#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// The 3D box's effects, and the animator that shakes it.
class BoxGroupComponent final : public Component {
public:
    static void Describe(Fields<BoxGroupComponent>& fields);

    void ShowBoxHit();
    void ShowBoxOpen() { PlayEffect(m_boxOpenParticlePrefab); }
    // These three are also clip events.
    void ChangeImage() { PlayEffect(m_boxChangeParticlePrefab); }
    void ShowBoxDown();
    void DownFinishedEvent();

private:
    void OnMessage(std::string_view name, const std::string& argument) override;
    void PlayEffect(Ref<Node> prefab);
    Routine PlayHitAnimation();

    Ref<Animator> m_animator;
    Ref<Node> m_boxDownParticlePrefab;
    Ref<Node> m_boxHitParticlePrefab;
    Ref<Node> m_boxOpenParticlePrefab;
    Ref<Node> m_boxChangeParticlePrefab;
    float m_delayPlayHitAnimation = 0.5f;
    Ref<Node> _boxDown;
};

/// Sets that one of the box animators' four parameters, and clears the others.
void SetBoxState(Animator& animator, std::string_view state);

}  // namespace Yoln
