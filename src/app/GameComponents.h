#pragma once

namespace Yoln {

/// Lets templates name the components of every area, for this run of the engine.
void RegisterGameComponents();

}  // namespace Yoln
