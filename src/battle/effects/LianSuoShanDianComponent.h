#pragma once

#include "core/Prelude.h"

namespace Yoln {

namespace Engine {
class LineRenderer;
}

/// Chain lightning: makes a bolt from the template `lightning`, which lasts no longer than this component.
class LianSuoShanDianComponent final : public Component {
public:
    static void Describe(Fields<LianSuoShanDianComponent>& fields);

    void ShowEffect(Ref<Node> from, Ref<Node> target);

protected:
    void OnDestroy() override { Destroy(effectGO); }

private:
    Ref<Node> lightning;
    Ref<Node> effectGO;
};

/// The bolt. It keeps the first line under its node stretched between two nodes, and goes when either does.
class LianSuoShanDianLighting final : public Component {
public:
    static void Describe(Fields<LianSuoShanDianLighting>& fields);

    void ShowEffect(Ref<Node> fromT, Ref<Node> targetT);

private:
    void Update() override;

    // Each optional.
    Ref<Node> Explosion;
    Ref<Node> StartGlow;
    Ref<Node> HitGlow;
    Ref<Node> Particles;

    Ref<Node> _fromT;
    Ref<Node> _targetT;
    Ref<LineRenderer> _line;
    bool _play = false;
};

}  // namespace Yoln
