#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Yoln {

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

/// A beam, drawn by the line on its node. Its head travels `MaxLength` towards the target at `Speed`; then it holds
/// between the two for `delay` seconds, and fades. It goes at once if either end does.
class AoshuhongliuComponent final : public Component {
public:
    static void Describe(Fields<AoshuhongliuComponent>& fields);

    void Play(Ref<Node> from, Ref<Node> target);

protected:
    void OnCreate() override;

private:
    void Update() override;
    void Travel();
    void Arrive();
    void Hold();
    /// Draws the beam from a point to the node, which is its head.
    void Stretch(Vec3 tail, Vec3 head);

    Ref<Node> HitEffect;
    Ref<Node> StartEffect;
    bool useLaserRotation = false;
    float Speed = 0;
    float delay = 2;
    float MaxLength = 0;
    /// Repeats of each texture for one unit of length.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    /// The texture scales, along and across: "_MainTex", then "_Noise". Each "along" grows with the beam.
    Vec4 Length{1, 1, 1, 1};

    Ref<LineRenderer> Laser;
    std::vector<Ref<ParticleSystem>> Effects;
    Vec3 _startPosition{0};
    Vec3 endPos{0};
    Ref<Node> _fromT;
    Ref<Node> _targetT;
    bool _start = false;
};

}  // namespace Yoln
