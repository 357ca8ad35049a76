#pragma once

#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// The light, fog and sky of a place. All are fields.
struct Atmosphere {
    /// The way that the key light travels.
    Vec3 lightDirection{0.5f, -0.75f, 0.45f};
    /// What colours are multiplied by on the side that faces the light, and on the other.
    Color keyColor{1.06f, 1.02f, 0.94f};
    Color fillColor{0.62f, 0.66f, 0.84f};
    /// Distances from the camera. No fog unless the end lies beyond the start.
    float fogStart = 0;
    float fogEnd = 0;
    Color fogColor;
    /// From the top of a base camera's picture down to `skyHorizon`, a fraction of its height from the bottom. No sky
    /// while the top is transparent.
    Color skyTop = Color::Clear();
    Color skyBottom;
    float skyHorizon = 0.6f;
};

/// A camera draws in the atmosphere of the nearest environment on a layer that it sees, or else in the default one.
class Environment final : public Component, public Atmosphere {
public:
    static void Describe(Fields<Environment>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Yoln::Engine
