#pragma once

#include "engine/Log.h"
#include "engine/scene/Component.h"

namespace Yoln::Engine {

/// Runs one step of a component's life cycle; a fault names the component. Internal to the scene.
template <class F>
void Component::Run(F&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Fault(Description(), failure.what());
    }
}

}  // namespace Yoln::Engine
