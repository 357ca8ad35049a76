#pragma once

namespace Yoln {

/// Lets templates name the components of the in-battle screens.
void RegisterBattleUiComponents();

}  // namespace Yoln
