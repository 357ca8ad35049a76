#pragma once

namespace Yoln {

/// Lets templates name the shared screens and widgets.
void RegisterUiComponents();

}  // namespace Yoln
