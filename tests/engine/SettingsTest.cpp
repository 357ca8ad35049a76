/*
 * Checks that stored settings survive a stop and start of the engine, and that a damaged
 * settings.json gives defaults and an error in the log. The tests spoil the file between
 * StopEngine and StartEngine, since it is read at the start, and then look at the values, the log
 * and the files on disk.
 */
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
    // A float is not read as an int: the key exists, but the caller's default comes back.
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);

    StopEngine();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the engine starts.
    std::ofstream(dataDir.Path() / "settings.json") << R"({"count": )";
    StartEngine();
    EXPECT_FALSE(Settings::HasKey("count"));
    EXPECT_TRUE(Logged(Log::Level::Error, "settings.json"));
}

TEST_F(StoredSettings, AnUnreadableFileGivesTheDefaultsAndIsKeptAside) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir.Path() / "settings.json";
    const fs::path aside = dataDir.Path() / "settings.json.damaged";
    // `spoil` makes the damage, and `kept` tells whether that same damage is found at the
    // set-aside path.
    struct Damage {
        const char* name;
        std::function<void()> spoil;
        std::function<bool()> kept;
    };
    const Damage damages[] = {
        {"garbled", [&] { std::ofstream(file) << R"({"count": 3)"; },
         [&] { return std::ifstream(aside).get() == '{'; }},
        {"a folder in its place", [&] { fs::create_directories(file / "inside"); },
         [&] { return fs::is_directory(aside / "inside"); }},
        {"nested past what can be written back",
         [&] {
             std::ofstream(file) << R"({"count": 3, "deep": )" << std::string(100'000, '[') << std::string(100'000, ']')
                                 << '}';
         },
         [&] { return std::ifstream(aside).get() == '{'; }},
    };
    for (const auto& [name, spoil, kept] : damages) {
        SCOPED_TRACE(name);
        StopEngine();
        // The round before left a good file with count 4 and its damaged one set aside; both must
        // go first.
        fs::remove_all(file);
        fs::remove_all(aside);
        spoil();
        StartEngine();
        EXPECT_EQ(Settings::GetInt("count", 7), 7);
        EXPECT_FALSE(Settings::HasKey("count"));
        EXPECT_TRUE(Logged(Log::Level::Error, "settings.json cannot be read"));
        // Nothing is written until something changes, and then the old file is moved aside, not overwritten.
        StopEngine();
        EXPECT_FALSE(fs::exists(aside));
        // This start reads the damaged file a second time, which is why the errors are counted
        // after it.
        StartEngine();
        Settings::SetInt("count", 4);
        // The damage has been told as the file was read; moving it aside adds no second error.
        const int errors = TimesLogged(Log::Level::Error, "settings.json");
        EXPECT_TRUE(Settings::Save());
        EXPECT_TRUE(kept());
        EXPECT_EQ(TimesLogged(Log::Level::Error, "settings.json"), errors);
        StopEngine();
        StartEngine();
        EXPECT_EQ(Settings::GetInt("count"), 4);
    }
}

}  // namespace
}  // namespace Yoln::Testing
