#pragma once

namespace Yoln {

/// Lets templates name the meta-game's screens and widgets.
void RegisterMetaComponents();

}  // namespace Yoln
