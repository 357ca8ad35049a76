#pragma once

#include <string>

#include "servers/World.h"

namespace Yoln::Servers {

/// An account at the start of the tutorial, not yet stored.
Account MakeNewcomer(World& world, const std::string& openId);

/// An account past the tutorial, with everything unlocked and something to claim, buy and upgrade on every screen.
Account MakeVeteran(World& world, const std::string& openId);

}  // namespace Yoln::Servers
