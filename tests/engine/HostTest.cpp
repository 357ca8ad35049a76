#include "engine/host/Host.h"

#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/host/Input.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using HostTest = EngineTest;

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
