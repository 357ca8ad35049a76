#pragma once

namespace Yoln {

/// Lets templates name the battlefield's components.
void RegisterBattleComponents();

}  // namespace Yoln
