/*
 * Simulates particles on the CPU and turns them into quads that face the camera, lie flat or
 * follow their velocity. Play rewinds the clock; LateUpdate then moves the living particles before
 * EmitOver advances the clock and has Emit add new ones, which therefore stay at age 0 for their
 * first frame. AppendTriangles reads the same particles without changing them. Their positions and
 * velocities are in world space or the node's own, as worldSpace says, and moving, emitting and
 * drawing must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <random>

#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {
namespace {

constexpr float kShortestTime = 0.01f;
/// Without colours of its own, a particle fades over this last part of its life.
constexpr float kFadingPart = 0.4f;
constexpr Vec3 kUp{0, 1, 0};

/// Apart from the game's random numbers, whose sequence must not depend on what is shown.
float Chance() {
    static RunLocal<std::minstd_rand> random;
    return std::uniform_real_distribution<float>()(*random);
}

float Draw(Spread spread) {
    return std::lerp(spread.least, spread.most, Chance());
}

Vec2 Bearing(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The larger of the x and y scales, without sign, so that a mirrored node does not turn sizes
// negative; z is ignored.
float ScaleOf(const Node& node) {
    const Vec3 scale = glm::abs(node.WorldScale());
    return std::max(scale.x, scale.y);
}

/// The value at a fraction of the way through evenly spaced ones.
template <class T, class Mix>
T Along(const std::vector<T>& values, float fraction, Mix mix) {
    // Needs at least one value. Of three values at 0.75, the place is 1.5: halfway between the
    // second and the third. The min below keeps a fraction of 1, or a single value, inside the
    // vector.
    const float place = fraction * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return mix(values[before], values[std::min(before + 1, values.size() - 1)], place - static_cast<float>(before));
}

struct Launch {
    Vec3 position, direction;
};

Launch LaunchFrom(const ParticleSystem& system) {
    using enum ParticleSystem::Shape;
    const Vec2 bearing = Bearing(Chance() * glm::two_pi<float>());
    const Vec3 flat(bearing.x, 0, bearing.y);
    // The root spreads points evenly over a disc: half the radius encloses a quarter of the area,
    // and a chance of 0.25 gives 0.5.
    const float outwards = system.fromEdge ? 1 : std::sqrt(Chance());
    const float distance = system.radius * outwards;
    switch (system.shape) {
        case Circle: return {flat * distance, flat};
        case Disc: return {Vec3(bearing, 0) * distance, Vec3(bearing, 0)};
        case Box: return {(Vec3{Chance(), Chance(), Chance()} - 0.5f) * system.box, kUp};
        case Cone: {
            // The lean grows with the distance from the axis: with an angle of 30, a particle
            // halfway out leans 15 degrees and one on the rim the full 30.
            const Vec2 tilt = Bearing(glm::radians(system.angle) * outwards);
            return {flat * distance, kUp * tilt.x + flat * tilt.y};
        }
        case Sphere: break;
    }
    // Evenly drawn heights give evenly spread directions on a sphere. The root keeps the direction
    // at length 1: a height of 0.6 leaves 0.8 sideways.
    const float height = Chance() * 2 - 1;
    const Vec3 direction = kUp * height + flat * std::sqrt(1 - height * height);
    return {direction * distance, direction};
}

}  // namespace

// Reads the pair as least and most. Their order is not checked, and Draw interpolates either way
// round.
void ReadField(const FieldValue& value, Spread& field) {
    Vec2 ends;
    ReadField(value, ends);
    field = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time).Add("count", &Burst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Add("playOnEnable", &Self::playOnEnable)
        .Add("loop", &Self::loop)
        .Add("duration", &Self::duration)
        .Add("delay", &Self::delay)
        .Add("simulationSpeed", &Self::simulationSpeed)
        .Add("rate", &Self::rate)
        .Add("rateOverDistance", &Self::rateOverDistance)
        .Add("bursts", &Self::bursts)
        .Add("maxParticles", &Self::maxParticles)
        .Add("shape", &Self::shape, {"Sphere", "Cone", "Circle", "Disc", "Box"})
        .Add("radius", &Self::radius)
        .Add("fromEdge", &Self::fromEdge)
        .Add("angle", &Self::angle)
        .Add("box", &Self::box)
        .Add("lifetime", &Self::lifetime)
        .Add("speed", &Self::speed)
        .Add("velocity", &Self::velocity)
        .Add("gravity", &Self::gravity)
        .Add("drag", &Self::drag)
        .Add("orbit", &Self::orbit)
        .Add("worldSpace", &Self::worldSpace)
        .Add("size", &Self::size)
        .Add("rotation", &Self::rotation)
        .Add("spin", &Self::spin)
        .Add("startColor", &Self::startColor)
        .Add("colorOverLife", &Self::colorOverLife)
        .Add("sizeOverLife", &Self::sizeOverLife)
        .Add("stamp", &Self::stamp, {"Glow", "Disc", "Ring", "Star", "Square", "Diamond", "Smoke", "Cross"})
        .Add("texture", &Self::texture)
        .Add("additive", &Self::additive)
        .Add("facing", &Self::facing, {"Camera", "Ground", "Velocity"})
        .Add("stretch", &Self::stretch);
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // While already emitting, a call changes nothing, so it cannot restart the delay or the round.
    if (std::exchange(_emitting, true)) return;
    _time = -delay;
    _owed = 0;
    // Otherwise the way travelled while stopped would count towards rateOverDistance.
    _lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta() * simulationSpeed;
    if (seconds <= 0) return;
    if (!_particles.empty()) Move(seconds);
    if (_emitting) EmitOver(seconds);
}

void ParticleSystem::Move(float seconds) {
    const Quat turned = Owner().Rotation();
    // In the node's own space, gravity is turned back so that it still pulls down in the world,
    // and the node's scale is left to drawing. In world space the scale has to be applied here.
    const Vec3 fall = (worldSpace ? kUp * ScaleOf(Owner()) : glm::inverse(turned) * kUp) * -gravity * seconds;
    // Exponential decay makes drag independent of the frame rate: two half steps multiply to the
    // same factor as a whole one.
    const float kept = std::exp(-drag * seconds);
    const Vec3 centre = worldSpace ? Owner().Position() : Vec3(0);
    const Quat swirl = glm::angleAxis(glm::radians(orbit * seconds), worldSpace ? turned * kUp : kUp);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (orbit == 0) continue;
        particle.position = centre + swirl * (particle.position - centre);
        // The velocity turns along with the position, or particles would drift off in their old
        // direction instead of circling.
        particle.velocity = swirl * particle.velocity;
    }
    // Comes after ageing, so that drawing only meets particles whose age is below their lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
    const Vec3 position = Owner().Position();
    // Points from the present position back to the previous one, and is zero on the first step
    // after Play.
    const Vec3 trail = std::exchange(_lastPosition, position).value_or(position) - position;
    // A round of no length would use up no time, and a looping system would never leave the loop
    // below.
    const float round = std::max(duration, kShortestTime);
    if (_time >= 0) _owed += rateOverDistance * glm::length(trail);

    // Splits the step at the ends of rounds. With a duration of 1, a step of 0.3 from 0.9 covers
    // 0.9 to 1 and then 0 to 0.2. Without loop, the rest of the step is dropped.
    while (_emitting && seconds > 0) {
        const bool endsRound = _time + seconds >= round;
        const float until = endsRound ? round : _time + seconds;
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once, and one at or after the end of the round never does.
            if (_time <= burst.time && burst.time < until) Emit(burst.count);
        }
        // Time before zero is the delay and earns nothing.
        _owed += rate * std::max(until - std::max(_time, 0.0f), 0.0f);
        // Must come before the clock is reset, as it needs the old time.
        seconds = endsRound ? seconds - (round - _time) : 0;
        _time = endsRound ? 0 : until;
        if (endsRound) _emitting = loop;
    }
    // The fraction is carried over: at a rate of 10 and steps of 0.05, half a particle is owed
    // each time and one appears every second step.
    const float whole = std::floor(_owed);
    _owed -= whole;
    // Limited while still a float, as a huge value would not fit an int. What exceeds the limit is
    // lost, not owed.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))), trail);
}

void ParticleSystem::Emit(int count, Vec3 trail) {
    // May fall to zero or below when full, and then nothing is added.
    count = std::min(count, maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        const Launch launch = LaunchFrom(*this);
        Particle particle{.position = launch.position,
                          .velocity = launch.direction * Draw(speed) + velocity,
                          .age = 0,
                          .lifetime = std::max(Draw(lifetime), kShortestTime),
                          .size = Draw(size),
                          .rotation = glm::radians(Draw(rotation)),
                          .spin = glm::radians(Draw(spin))};
        if (worldSpace) {
            // Spread over the way that the node came, so that a fast one leaves no gaps.
            const float back = static_cast<float>(i) / static_cast<float>(count);
            particle.position = Owner().ToWorld(particle.position) + trail * back;
            particle.velocity = glm::mat3(Owner().LocalToWorld()) * particle.velocity;
        }
        _particles.push_back(particle);
    }
}

void ParticleSystem::AppendTriangles(const Viewpoint& viewpoint, std::vector<FlatVertex>& vertices,
                                     std::vector<std::uint32_t>& indices) const {
    if (_particles.empty()) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : Owner().LocalToWorld();
    const float scale = ScaleOf(Owner());
    const Rect uv = texture ? Rect{{0, 0}, {1, 1}} : StampUv(stamp);
    const Vec3 right = facing == Facing::Ground ? Vec3(1, 0, 0) : viewpoint.right;
    const Vec3 up = facing == Facing::Ground ? Vec3(0, 0, 1) : viewpoint.up;

    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float growth = sizeOverLife.empty() ? 1 : Along(sizeOverLife, life, glm::mix<float, float>);
        // At 0.8 of its life a particle has an alpha of 0.2 / 0.4 = 0.5; before 0.6 it is opaque.
        const Color color = colorOverLife.empty() ? Color{.a = std::min((1 - life) / kFadingPart, 1.0f)}
                                                  : Along(colorOverLife, life, Color::Mix);
        Vec2 half(particle.size * growth * scale / 2);
        Vec2 turn = Bearing(particle.rotation);
        if (facing == Facing::Velocity) {
            const Vec3 way = glm::mat3(toWorld) * particle.velocity;
            const Vec2 seen(glm::dot(way, right), glm::dot(way, up));
            // Makes the quad's y axis point along the motion as seen. Without visible motion there
            // is nothing to normalize, and the particle's own rotation stays.
            if (glm::length(seen) > 0) turn = glm::normalize(Vec2(seen.y, -seen.x));
            // Half the extra length goes to each end: a seen speed of 2 with a stretch of 0.5
            // makes a full-grown quad 1 longer.
            half.y += glm::length(seen) * stretch * growth / 2;
        }
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const Vec3 x = (right * turn.x + up * turn.y) * half.x;
        const Vec3 y = (up * turn.x - right * turn.y) * half.y;
        const auto shade = ToBytes(color * startColor);
        // Has to precede the insertion, while the size is still the index of the quad's first
        // corner.
        AppendQuad(indices, vertices.size());
        vertices.insert(vertices.end(), {{centre - x - y, uv.min, shade},
                                         {centre + x - y, {uv.max.x, uv.min.y}, shade},
                                         {centre - x + y, {uv.min.x, uv.max.y}, shade},
                                         {centre + x + y, uv.max, shade}});
    }
}

const Material& ParticleSystem::DrawMaterial() const {
    // Filled in again on every call, so changes to additive or texture take effect at the next
    // one.
    _material.shader = additive ? Material::Shader::Additive : Material::Shader::Unlit;
    _material.main.texture = texture ? texture : StampTexture();
    return _material;
}

}  // namespace Yoln::Engine
