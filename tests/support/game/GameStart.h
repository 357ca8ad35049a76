#pragma once

#include <functional>

namespace Yoln::Testing {

/// Steps the engine until the condition holds; false if it gives up first.
using WaitUntilFunction = std::function<bool(const std::function<bool()>& condition)>;

/// Makes the running engine the client as it stands at the login button, but with an empty scene and no servers: the
/// game's components registered, and the manifest, the Chinese texts, the tables and the sprite index loaded. False
/// when something did not load in time.
bool StartGame(const WaitUntilFunction& waitUntil);

}  // namespace Yoln::Testing
