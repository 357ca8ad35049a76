#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"

namespace Yoln::Testing {

/// A clock that moves only when told to. It starts at noon on a Monday, eight hours east of UTC.
class ManualClock final : public Engine::Clock {
public:
    double MonotonicSeconds() const override { return seconds; }
    std::int64_t UnixMilliseconds() const override { return startsAtMilliseconds + std::llround(seconds * 1000); }
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }

    double seconds = 0;
    std::int64_t startsAtMilliseconds = 1'772'424'000'000;
    int utcOffsetSeconds = 8 * 3600;
};

/// A folder of its own, removed with all that is in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The real engine, headless, on a stepped clock and the built content. Any logged fault fails the test; the log is
/// printed when a test fails.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }
    /// With the present `options`. The data folder and the clock carry over from an earlier run.
    virtual void StartEngine();
    void StopEngine();

    /// One frame, not drawn unless asked.
    virtual void Step(bool draw = false);
    void Steps(int frames);
    void Wait(double seconds);
    /// Steps until the condition holds; false if that much game time passes first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double mostSeconds = 10);

    /// A live copy of a template given in its packed form.
    static Engine::Node& Build(std::string_view json, Engine::Ref<Engine::Node> parent = {});

    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    bool Logged(Engine::Log::Level level, std::string_view fragment) const;

    ManualClock clock;
    TempDir dataDir;
    /// To be changed in a fixture's constructor, or between runs.
    Engine::RuntimeOptions options;

private:
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
    std::vector<std::string> _faults;
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Yoln::Testing
