#pragma once

namespace Yoln {

/// Lets templates name the core's components.
void RegisterCoreComponents();

}  // namespace Yoln
