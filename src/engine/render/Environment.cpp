/*
 * Exposes an environment's light, fog and sky as fields and keeps it on the roster while it is
 * enabled.
 */
#include "engine/render/Environment.h"

#include "engine/scene/Roster.h"

namespace Yoln::Engine {

void Environment::Describe(Fields<Environment>& fields) {
    // The members belong to the `Atmosphere` base, so a new setting there has to be added here as
    // well to become a field.
    fields.Add("lightDirection", &Atmosphere::lightDirection)
        .Add("keyColor", &Atmosphere::keyColor)
        .Add("fillColor", &Atmosphere::fillColor)
        .Add("fogStart", &Atmosphere::fogStart)
        .Add("fogEnd", &Atmosphere::fogEnd)
        .Add("fogColor", &Atmosphere::fogColor)
        .Add("skyTop", &Atmosphere::skyTop)
        .Add("skyBottom", &Atmosphere::skyBottom)
        .Add("skyHorizon", &Atmosphere::skyHorizon);
}

void Environment::OnEnable() {
    Roster<Environment>::Join(*this);
}

void Environment::OnDisable() {
    Roster<Environment>::Leave(*this);
}

}  // namespace Yoln::Engine
