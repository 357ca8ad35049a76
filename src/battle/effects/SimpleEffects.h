#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Yoln {

namespace Engine {
class ParticleSystem;
}

/// The bubble of the shield buff. Its template starts at scale 0.
class BuffShiComponent final : public Component {
public:
    static void Describe(Fields<BuffShiComponent>& fields);

    void Show(bool visible);

    bool Showing = false;
    Ref<Node> FollowBone;

private:
    void Update() override;

    Vec3 _posDiff{0, -0.4f, 0};
};

/// Puts a copy of `shot` under its node at once, and again every `m_delay` seconds until stopped.
class ContinuousShooting final : public Component {
public:
    static void Describe(Fields<ContinuousShooting>& fields);

    void Stop();

protected:
    void OnStart() override;

private:
    Routine Shooting();

    Ref<Node> shot;
    float m_destroyDelay = 3;
    float m_delay = 0;
    bool _stopped = false;
};

/// Shows the nodes `m_ice` one after another, each `m_delay[i]` seconds after the one before.
class Bingnv_sss final : public Component {
public:
    static void Describe(Fields<Bingnv_sss>& fields);

protected:
    void OnStart() override;

private:
    Routine StartEffect();

    std::vector<Ref<Node>> m_ice;
    std::vector<float> m_delay;
};

/// Spins its node about its own axes; the speeds are degrees a second.
class RotateComponent final : public Component {
public:
    static void Describe(Fields<RotateComponent>& fields);

private:
    void Update() override;

    float m_speed = 1;
    float m_rotationSpeedX = 0;
    float m_rotationSpeedY = 0;
    float m_rotationSpeedZ = 0;
};

/// A shield whose particles freeze once they have formed it, until it is told to go.
class TianguangzhidunComponent final : public Component {
public:
    static void Describe(Fields<TianguangzhidunComponent>& fields);

    void Hide();

protected:
    void OnStart() override;

private:
    Routine PlayIdle();

    Ref<ParticleSystem> m_particle;
    Ref<Animator> m_animator;
    bool _hidden = false;
};

/// Flies straight along its node's +z. On arrival it stops, hides the node `flight` and shows the node `impact`; both
/// are optional.
class ProjectileMover final : public Component {
public:
    static void Describe(Fields<ProjectileMover>& fields);
    /// Sends a copy of the effect from one node to a point, and destroys it later.
    static void Launch(const Template& effect, const Node& from, Vec3 target);

    /// Units a second.
    float speed = 12;
    float distance = 3.4f;

private:
    void Update() override;

    Ref<Node> flight;
    Ref<Node> impact;
    float _flown = 0;
};

}  // namespace Yoln
