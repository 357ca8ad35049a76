#pragma once

namespace Yoln {

/// Lets templates name the tutorial's components.
void RegisterGuideComponents();

}  // namespace Yoln
