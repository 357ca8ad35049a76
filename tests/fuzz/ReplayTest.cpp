/*
 * Runs each saved input through its target inside the ordinary test fixture, which starts the game
 * in place of `Fuzz::Prepare`. An exception fails the test by file name, and the remaining files
 * still run.
 */
#include <fstream>

#include "FuzzTargets.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using FuzzReplay = GameTest;

// The folders hold the fuzzers' seeds, and every input that ever made one fail.
TEST_F(FuzzReplay, SavedInputsAreSurvived) {
    const std::pair<const char*, void (*)(std::string_view)> targets[] = {
        {"frames", &Fuzz::Frames}, {"account", &Fuzz::Account},     {"richtext", &Fuzz::RichText},
        {"tables", &Fuzz::Tables}, {"templates", &Fuzz::Templates}, {"roomvariables", &Fuzz::RoomVariables},
        {"media", &Fuzz::Media},
    };
    Fuzz::NextFrame = [this] { Step(); };
    for (const auto& [folder, target] : targets) {
        for (const auto& file : std::filesystem::directory_iterator(std::string("tests/fuzz/inputs/") + folder)) {
            std::ifstream stream(file.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(stream), {});
            EXPECT_NO_THROW(target(bytes)) << file.path();
        }
    }
    // The function holds this fixture's `this`, so it must not outlive the test.
    Fuzz::NextFrame = nullptr;
}

}  // namespace
}  // namespace Yoln::Testing
