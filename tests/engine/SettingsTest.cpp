#include "engine/host/Settings.h"

#include <fstream>

#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;

using StoredSettings = EngineTest;

TEST_F(StoredSettings, OutlastARunAndSurviveADamagedFile) {
    Settings::SetInt("count", 3);
    Settings::SetFloat("volume", 0.25f);
    StopEngine();
    StartEngine();
    EXPECT_EQ(Settings::GetInt("count"), 3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);

    StopEngine();
    std::ofstream(dataDir.Path() / "settings.json") << R"({"count": )";
    StartEngine();
    EXPECT_FALSE(Settings::HasKey("count"));
    EXPECT_TRUE(Logged(Log::Level::Error, "settings.json"));
}

}  // namespace
}  // namespace Yoln::Testing
