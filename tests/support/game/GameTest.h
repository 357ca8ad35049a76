#pragma once

#include "core/Prelude.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {

/// The engine with the game's components registered, and the manifest, the Chinese texts, the tables and the sprite
/// index loaded: the client as it stands at the login button, but with an empty scene and no servers.
class GameTest : public EngineTest {
protected:
    void StartEngine() override;
};

}  // namespace Yoln::Testing
