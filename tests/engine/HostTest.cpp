#include "engine/host/Host.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;
using HostTest = EngineTest;

std::string Slurp(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Spill(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Changes one hex digit of the id, where it stands in the file.
void ChangeADigit(const fs::path& file, const std::string& id) {
    std::string bytes = Slurp(file);
    char& digit = bytes.at(bytes.find(id) + 7);
    digit = digit == '0' ? '1' : '0';
    Spill(file, bytes);
}

void PutAFolderAt(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

/// Sends the program a signal in the update of its third frame.
struct Signaller final : Component {
    void Update() override {
        if (++frames == 3) std::raise(signal);
    }

    int signal = 0;
    int frames = 0;
};

TEST_F(HostTest, TapsWithinOneFrameShowEachPhaseForAFrame) {
    using enum TouchPhase;
    for (const TouchPhase phase : {Moved, Began, Moved, Moved, Ended, Began, Ended}) Input::InjectTouch({0, phase});
    for (const TouchPhase phase : {Began, Moved, Ended, Began, Ended}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(HostTest, TheDeviceIdOutlastsARun) {
    const std::string id = Host::DeviceId();
    StopEngine();
    StartEngine();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Host::DeviceId(), id);
    // It is the player's login: nobody else may read it.
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataDir.Path() / "device-id").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(HostTest, EitherCopyOfTheDeviceIdRepairsTheOther) {
    struct Damage {
        const char* name;
        const char* file;  // in the data folder
        std::function<void(const fs::path&, const std::string& id)> spoil;
        bool keptAside;
        /// Damage is logged once as an error; a copy that is gone is only restored.
        int errors;
    };
    const auto change = [](const fs::path& file, const std::string& id) { ChangeADigit(file, id); };
    const auto cut = [](const fs::path& file, const std::string&) { Spill(file, Slurp(file).substr(0, 20)); };
    const auto empty = [](const fs::path& file, const std::string&) { Spill(file, ""); };
    const auto remove = [](const fs::path& file, const std::string&) { fs::remove(file); };
    const auto folder = [](const fs::path& file, const std::string&) { PutAFolderAt(file); };
    const Damage damages[] = {
        {"a digit changed", "device-id", change, true, 1},
        {"cut short", "device-id", cut, true, 1},
        {"emptied", "device-id", empty, true, 1},
        {"removed", "device-id", remove, false, 0},
        {"a folder in its place", "device-id", folder, true, 1},
        {"a digit changed in the settings", "settings.json", change, false, 1},
        {"the settings cut short", "settings.json", cut, true, 1},
        {"the settings removed", "settings.json", remove, false, 0},
        {"a folder in place of the settings", "settings.json", folder, true, 1},
    };
    const std::string id = Host::DeviceId();
    for (const auto& [name, file, spoil, keptAside, errors] : damages) {
        SCOPED_TRACE(name);
        StopEngine();
        const fs::path spoilt = dataDir.Path() / file;
        spoil(spoilt, id);
        const bool wasFile = fs::is_regular_file(spoilt);
        const std::string before = wasFile ? Slurp(spoilt) : "";
        const int errorsBefore = TimesLogged(Log::Level::Error, "");
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), id);
        EXPECT_EQ(TimesLogged(Log::Level::Error, "") - errorsBefore, errors);
        const fs::path aside = dataDir.Path() / (std::string(file) + ".damaged");
        EXPECT_EQ(fs::exists(aside), keptAside);
        if (keptAside && wasFile) {
            EXPECT_EQ(Slurp(aside), before);
        }
        std::error_code ignored;
        fs::remove_all(aside, ignored);

        // The repaired copy now stands alone.
        StopEngine();
        fs::remove(dataDir.Path() / (file == std::string("device-id") ? "settings.json" : "device-id"));
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), id);
    }
}

TEST_F(HostTest, ANewIdIsToldOfOnceWhenTheOldOneMayHaveBeenInSettingsThatCannotBeRead) {
    const std::string id = Host::DeviceId();
    EXPECT_FALSE(Host::TakeDeviceIdReplaced()) << "a first launch has no account to lose";
    StopEngine();
    fs::remove(dataDir.Path() / "device-id");
    PutAFolderAt(dataDir.Path() / "settings.json");
    StartEngine();
    EXPECT_NE(Host::DeviceId(), id);
    EXPECT_TRUE(Host::TakeDeviceIdReplaced());
    EXPECT_FALSE(Host::TakeDeviceIdReplaced());
}

TEST_F(HostTest, AnIdSavedWithoutItsCheckStillLogsIn) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    Spill(dataDir.Path() / "device-id", id + "\n");
    StopEngine();
    StartEngine();
    EXPECT_EQ(Host::DeviceId(), id);
    StopEngine();
    fs::remove(dataDir.Path() / "settings.json");
    ChangeADigit(dataDir.Path() / "device-id", id);
    StartEngine();
    // The check that it was given tells that it is damaged now.
    EXPECT_NE(Host::DeviceId(), id);
    EXPECT_TRUE(fs::exists(dataDir.Path() / "device-id.damaged"));
}

TEST_F(HostTest, AnIdOnTheDiskLogsInWhereNothingCanBeWritten) {
    const std::string id = Host::DeviceId();
    const std::pair<const char*, std::function<void()>> copies[] = {
        {"the file alone, without its check",
         [&] {
             fs::remove(dataDir.Path() / "settings.json");
             Spill(dataDir.Path() / "device-id", id + "\n");
         }},
        {"the settings, with another setting unsaved",
         [&] {
             fs::remove(dataDir.Path() / "device-id");
             Settings::SetInt("count", 3);
         }},
    };
    for (const auto& [name, keepOnlyIt] : copies) {
        SCOPED_TRACE(name);
        StopEngine();
        // A folder in the way of each draft.
        for (const char* draft : {"device-id.new", "settings.json.new"}) fs::create_directory(dataDir.Path() / draft);
        StartEngine();
        keepOnlyIt();
        EXPECT_EQ(Host::DeviceId(), id);
        StopEngine();
        for (const char* draft : {"device-id.new", "settings.json.new"}) fs::remove(dataDir.Path() / draft);
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), id);
    }
}

TEST_F(HostTest, NoIdIsGivenThatCannotBeSaved) {
    StopEngine();
    Spill(dataDir.Path() / "plain", "a file, where the data folder should be");
    options.dataDir = dataDir.Path() / "plain" / "data";
    StartEngine();
    EXPECT_EQ(Host::DeviceId(), "");
    EXPECT_TRUE(Logged(Log::Level::Error, "The device id cannot be saved"));

    // Once there is room, the next attempt keeps it.
    fs::remove(dataDir.Path() / "plain");
    const std::string id = Host::DeviceId();
    EXPECT_FALSE(id.empty());
    StopEngine();
    StartEngine();
    EXPECT_EQ(Host::DeviceId(), id);
}

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Host::OpenUrl("https://example.com/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "--help", "http://example.com/ -x", ""}) {
        EXPECT_FALSE(Host::OpenUrl(url)) << url;
    }
}

TEST_F(HostTest, ASignalEndsTheFrameLoopAfterItsFrameAndASecondOneEndsTheProgram) {
    // In a program of its own each time, as a signal that has come is marked for the rest of the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                Host::CatchQuitSignals();
                Host::OpenWindow();
                auto& signaller = Node::Create("Signaller").Add<Signaller>();
                signaller.signal = signal;
                Host::RunFrames();
                std::exit(signaller.frames == 3 && Host::QuitSignal() == signal ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << strsignal(signal);
        EXPECT_EXIT(
            {
                Host::CatchQuitSignals();
                std::raise(signal);
                std::raise(signal);
            },
            ::testing::KilledBySignal(signal), "")
            << strsignal(signal);
    }
}

}  // namespace
}  // namespace Yoln::Testing
