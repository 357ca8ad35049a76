/*
 * Starts the game's content on the started engine, and fails the test if a wait runs out.
 */
#include "support/game/GameTest.h"

#include "support/game/GameStart.h"

namespace Yoln::Testing {

void GameTest::StartEngine() {
    EngineTest::StartEngine();
    ASSERT_TRUE(StartGame([this](const std::function<bool()>& condition) { return WaitUntil(condition); }));
}

}  // namespace Yoln::Testing
