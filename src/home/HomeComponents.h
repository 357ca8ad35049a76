#pragma once

namespace Yoln {

/// Lets templates name the home screen's components.
void RegisterHomeComponents();

}  // namespace Yoln
