#pragma once

namespace Yoln::Engine {

/// Lets templates name the engine's own components.
void RegisterEngineComponents();

}  // namespace Yoln::Engine
