#pragma once

#include <vector>

#include "engine/render/Effect.h"

namespace Yoln::Engine {

/// A number drawn anew for each particle. Templates write one number or [least, most].
struct Spread {
    float least = 0, most = 0;
};
void ReadField(const FieldValue& value, Spread& field);

/// Emits and moves particles. All public members are fields (docs/content.md). Beside a `ParticleImage` it is drawn as
/// part of the UI, in canvas units, and not in the world.
class ParticleSystem final : public Effect {
public:
    /// Where particles start and which way they go, in the node's space. A cone opens upwards by `angle`; a circle
    /// lies flat and sends them outwards, as does a disc, which stands facing z; a box sends them up.
    enum class Shape { Sphere, Cone, Circle, Disc, Box };
    /// How a particle is turned: to the camera, lying on the ground, or drawn out along its way.
    enum class Facing { Camera, Ground, Velocity };

    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int count = 0;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emitting, or some particles are still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void AppendTriangles(const Viewpoint& viewpoint, std::vector<FlatVertex>& vertices,
                         std::vector<std::uint32_t>& indices) const override;
    const Material& DrawMaterial() const override;

    // Emission. Times are seconds.
    bool playOnEnable = true;
    /// Switched off, the system stops emitting at the end of its present `duration`.
    bool loop = false;
    float duration = 1;
    float delay = 0;
    /// 0 freezes it.
    float simulationSpeed = 1;
    /// Particles a second, and for each unit that the node moves.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    Shape shape = Shape::Sphere;
    float radius = 0;
    /// Starts them on the shape's rim and not throughout it.
    bool fromEdge = false;
    float angle = 25;
    Vec3 box{1};

    // Motion.
    Spread lifetime{1, 1};
    /// Negative draws them inwards.
    Spread speed;
    /// Added to each particle's own, in the node's space.
    Vec3 velocity{0};
    /// Downward acceleration.
    float gravity = 0;
    /// The rate, a second, at which they lose their speed.
    float drag = 0;
    /// Degrees a second about the node's y axis.
    float orbit = 0;
    /// Leaves them behind when the node moves.
    bool worldSpace = false;

    // Look.
    Spread size{0.3f, 0.3f};
    /// Degrees, and degrees a second.
    Spread rotation;
    Spread spin;
    /// Multiplies the colours of all particles, the living too.
    Color startColor;
    /// Spaced evenly over a particle's life. Without colours it fades out towards the end.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    Stamp stamp = Stamp::Glow;
    /// In place of the stamp.
    TexturePtr texture;
    bool additive = true;
    Facing facing = Facing::Camera;
    /// Facing its velocity, a particle is longer by the way it covers in this many seconds.
    float stretch = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void LateUpdate() override;
    void Move(float seconds);
    void EmitOver(float seconds);
    void Emit(int count, Vec3 trail = Vec3(0));

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
    mutable Material _material;
};

}  // namespace Yoln::Engine
