/*
 * Checks the host services: touches, opening addresses, the end of the frame loop and, above all,
 * the device id. The id is kept in two copies, the file device-id and the setting device_id in
 * settings.json, and either can restore the other. The tests stop the engine, spoil or replace
 * copies in the data folder, start it again and ask for the id, so they follow what one launch
 * leaves for the next. A copy that loses is set aside under another name, and an id made over a
 * lost one stays unstored until StoreDeviceId is called.
 */
#include "engine/host/Host.h"

#include <zlib.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    // A file that cannot be opened reads as empty text.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Spill(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Changes one hex digit of the id, where it stands in the file.
void ChangeADigit(const fs::path& file, const std::string& id) {
    std::string bytes = Slurp(file);
    // The eighth digit turns into another hex digit, so the copy keeps its length and form, and it
    // takes the check to tell that it is damaged.
    char& digit = bytes.at(bytes.find(id) + 7);
    digit = digit == '0' ? '1' : '0';
    Spill(file, bytes);
}

/// A copy as the releases before the time was kept with it stored it: the id and its CRC-32.
std::string OldCheckedCopy(const std::string& id) {
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(id.data()), static_cast<uInt>(id.size()));
    return fmt::format("{} {:08x}", id, crc);
}

void PutAFolderAt(const fs::path& file) {
    // A folder cannot be read or overwritten as a file, and it stays in the way even of a user
    // whom file permissions do not stop.
    fs::remove(file);
    fs::create_directory(file);
}

class HostTest : public EngineTest {
protected:
    /// The two copies of an id as this release stores them.
    struct Stored {
        std::string id;
        std::string file;
        std::string settings;
    };

    /// The id of a first launch.
    Stored StoreANewId() {
        StopEngine();
        // With both copies gone, the next start looks like a first launch and makes a new id.
        fs::remove(dataDir.Path() / "device-id");
        fs::remove(dataDir.Path() / "settings.json");
        StartEngine();
        // Braces evaluate from left to right: DeviceId runs first and stores the id, so both
        // copies exist when they are read. In another order they could still be missing.
        Stored stored{Host::DeviceId(), Slurp(dataDir.Path() / "device-id"), Settings::GetString("device_id")};
        EXPECT_FALSE(Host::DeviceIdUnstored());
        return stored;
    }
};

/// Sends the program a signal in the update of its third frame.
struct Signaller final : Component {
    void Update() override {
        // Equality raises the signal once; if the loop ran on, frames would pass 3 and show it.
        if (++frames == 3) std::raise(signal);
    }

    int signal = 0;
    int frames = 0;
};

TEST_F(HostTest, TapsWithinOneFrameShowEachPhaseForAFrame) {
    using enum TouchPhase;
    // Seven events become five frames. The first Moved has no touch to belong to and is dropped,
    // the two Moved in a row merge, and the second tap waits until the end of the first has been
    // shown.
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
        // Whether the spoilt file is moved to the same name with .damaged added. With one digit
        // changed, settings.json is still readable JSON, so the file itself stays in place.
        bool keptAside;
        /// Damage is logged once as an error; a copy that is gone is only restored.
        int errors;
    };
    const auto change = [](const fs::path& file, const std::string& id) { ChangeADigit(file, id); };
    // Twenty characters are too few for a whole id, in either file.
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
        // The copy that the id was restored from goes, so the id can now come from nowhere but the
        // repaired one. The start below also has the missing copy written again, which the next
        // case counts on.
        fs::remove(dataDir.Path() / (file == std::string("device-id") ? "settings.json" : "device-id"));
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), id);
    }
}

TEST_F(HostTest, OfTwoCopiesThatDifferTheCheckedOneWrittenLastIsTheLogin) {
    const Stored older = StoreANewId();
    // The time stored with a copy decides between two that both pass their check, so the second id
    // has to be written later than the first.
    clock.seconds += 60;
    const Stored newer = StoreANewId();
    std::string changed = newer.id;
    changed[7] = changed[7] == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string file;
        std::string settings;
        std::string login;
        /// Where the copy that lost is kept.
        const char* aside;
    };
    // A bare file with a changed digit cannot be told from a good one, so the checked settings win
    // over it. A copy with a check but no time counts as older than one that has a time.
    const Case cases[] = {
        {"the file written last", newer.file, older.settings, newer.id, "settings"},
        {"the settings written last", older.file, newer.settings, newer.id, "device-id.other"},
        {"a file without its check, a digit changed", changed + "\n", newer.settings, newer.id, "device-id.other"},
        {"a file from before the time was kept", OldCheckedCopy(older.id) + "\n", newer.settings, newer.id,
         "device-id.other"},
        {"settings from before the time was kept", newer.file, OldCheckedCopy(older.id), newer.id, "settings"},
    };
    for (const auto& [name, file, settings, login, aside] : cases) {
        SCOPED_TRACE(name);
        StopEngine();
        Spill(dataDir.Path() / "device-id", file);
        StartEngine();
        // Set through Settings, as this copy lives inside settings.json. The test does not ask for
        // the id in this run, so both prepared copies are on the disk when the next start compares
        // them.
        Settings::SetString("device_id", settings);
        Settings::Save();
        StopEngine();
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), login);
        EXPECT_FALSE(Host::DeviceIdUnstored());
        if (aside == std::string_view("settings")) {
            // A copy that loses in the settings is kept as another setting, one that loses in the
            // file as another file.
            EXPECT_EQ(Settings::GetString("device_id.other"), settings);
        } else {
            EXPECT_EQ(Slurp(dataDir.Path() / aside), file);
            fs::remove(dataDir.Path() / aside);
        }
        // Both copies hold the login now.
        StopEngine();
        fs::remove(dataDir.Path() / "settings.json");
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), login);
        EXPECT_FALSE(fs::exists(dataDir.Path() / "device-id.other"));
    }
}

TEST_F(HostTest, EachCopyThatLosesIsKeptBesideThoseKeptBefore) {
    const Stored first = StoreANewId();
    clock.seconds += 60;
    const Stored second = StoreANewId();
    clock.seconds += 60;
    const Stored last = StoreANewId();
    // Valid but older ids go under .other, texts that hold no id under .damaged. The file keeps
    // the newest id throughout, so the setting loses each time.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"device_id.other", {first.settings, second.settings}},
        {"device_id.damaged", {"damaged once", "damaged twice"}},
    };
    for (const auto& [kept, copies] : cases) {
        SCOPED_TRACE(kept);
        StopEngine();
        fs::remove(dataDir.Path() / "settings.json");
        StartEngine();
        // The first again: a copy kept already is not kept twice.
        for (const std::string& copy : {copies[0], copies[1], copies[0]}) {
            Settings::SetString("device_id", copy);
            Settings::Save();
            StopEngine();
            StartEngine();
            EXPECT_EQ(Host::DeviceId(), last.id);
        }
        EXPECT_EQ(Settings::GetString(kept), copies[0]);
        // Numbering starts at .2, as the first copy kept has no number. There is no .3, although
        // three copies lost.
        EXPECT_EQ(Settings::GetString(std::string(kept) + ".2"), copies[1]);
        EXPECT_FALSE(Settings::HasKey(std::string(kept) + ".3"));
    }
}

TEST_F(HostTest, ANewIdOverALostOneIsStoredOnlyWhenTaken) {
    const std::string id = Host::DeviceId();
    EXPECT_FALSE(Host::DeviceIdUnstored()) << "a first launch has no account to lose";
    const std::pair<const char*, std::function<void(const std::string&)>> losses[] = {
        {"both copies damaged",
         [&](const std::string& lost) {
             ChangeADigit(dataDir.Path() / "device-id", lost);
             ChangeADigit(dataDir.Path() / "settings.json", lost);
         }},
        {"the file gone and the settings unreadable",
         [&](const std::string&) {
             fs::remove(dataDir.Path() / "device-id");
             PutAFolderAt(dataDir.Path() / "settings.json");
         }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        StopEngine();
        fs::remove_all(dataDir.Path());
        fs::create_directory(dataDir.Path());
        StartEngine();
        const std::string lost = Host::DeviceId();
        StopEngine();
        lose(lost);
        const auto fileCopy = [&] {
            const fs::path file = dataDir.Path() / "device-id";
            // Empty text stands for a file that is gone or replaced by a folder.
            return fs::is_regular_file(file) ? Slurp(file) : "";
        };
        const std::string fileBefore = fileCopy();
        // Declined twice; another setting saved meanwhile moves unreadable settings aside.
        for (int launch = 0; launch < 2; ++launch) {
            StartEngine();
            const std::string made = Host::DeviceId();
            EXPECT_NE(made, lost);
            EXPECT_TRUE(Host::DeviceIdUnstored());
            Settings::SetInt("count", launch);
            Settings::Save();
            StopEngine();
            // Declining the new id leaves the file as it was, so what remains of the lost one is
            // not overwritten.
            EXPECT_EQ(fileCopy(), fileBefore);
            EXPECT_EQ(Slurp(dataDir.Path() / "settings.json").find(made), std::string::npos);
        }
        StartEngine();
        const std::string taken = Host::DeviceId();
        ASSERT_TRUE(Host::DeviceIdUnstored());
        // Now the new id may take the place of the old copies, whose remains must still be found
        // under .damaged.
        EXPECT_TRUE(Host::StoreDeviceId());
        EXPECT_FALSE(Host::DeviceIdUnstored());
        EXPECT_TRUE(fs::exists(dataDir.Path() / "device-id.damaged") ||
                    fs::exists(dataDir.Path() / "settings.json.damaged"));
        StopEngine();
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), taken);
        EXPECT_FALSE(Host::DeviceIdUnstored());
    }
}

TEST_F(HostTest, AnIdSavedWithoutItsCheckStillLogsIn) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    // Digits alone, with no check. Asking for the id below has to add one, which the second half
    // of the test relies on.
    Spill(dataDir.Path() / "device-id", id + "\n");
    StopEngine();
    StartEngine();
    EXPECT_EQ(Host::DeviceId(), id);
    StopEngine();
    // Left in place, the intact settings would repair the file.
    fs::remove(dataDir.Path() / "settings.json");
    ChangeADigit(dataDir.Path() / "device-id", id);
    StartEngine();
    // The check that it was given tells that it is damaged now.
    EXPECT_NE(Host::DeviceId(), id);
    EXPECT_TRUE(Host::DeviceIdUnstored());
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
        // With the drafts out of the way, both copies are restored. The second case needs this, as
        // it deletes the file and counts on the settings.
        StartEngine();
        EXPECT_EQ(Host::DeviceId(), id);
    }
}

TEST_F(HostTest, NoIdIsGivenThatCannotBeSaved) {
    StopEngine();
    Spill(dataDir.Path() / "plain", "a file, where the data folder should be");
    // The data folder would lie below a plain file, so it cannot be created.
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
    // A local file, an option in place of an address, an address followed by a space and a further
    // argument, and nothing at all.
    for (const char* url : {"file:///etc/passwd", "--help", "http://example.com/ -x", ""}) {
        EXPECT_FALSE(Host::OpenUrl(url)) << url;
    }
}

TEST_F(HostTest, AClosedWindowEndsTheFrameLoopAfterTheFrameThatHearsIt) {
    EXPECT_EQ(FramesUntilAClosedWindowEndsTheLoop(), 2);
}

TEST_F(HostTest, ASignalEndsTheFrameLoopAfterItsFrameAndASecondOneEndsTheProgram) {
    // In a program of its own each time, as a signal that has come is marked for the rest of the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        // The child exits with 0 if its loop ended with the third frame and the signal was
        // recorded, so a first signal must be caught and not be fatal.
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
        // No frame runs between the two signals here: the first is caught, and the second has to
        // kill the child.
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
