#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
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

/// What a player acts on: a node, or a path to one.
struct Target {
    Target(const char* nodePath) : path(nodePath) {}
    Target(std::string nodePath) : path(std::move(nodePath)) {}
    Target(Engine::Node& given) : path(given.Path()), node(given) {}
    Target(Engine::Ref<Engine::Node> given) : Target(*given) {}

    std::string path;
    std::optional<Engine::Ref<Engine::Node>> node;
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

    /// Runs the application's own frame loop until it ends, and asks in its first frame to close the window, as a
    /// window manager does. How many frames ran; a loop that misses the close is ended some frames later all the same.
    static int FramesUntilAClosedWindowEndsTheLoop();

    /// A live copy of a template given in its packed form.
    static Engine::Node& Build(std::string_view json, Engine::Ref<Engine::Node> parent = {});

    // Acting as a player does. A path is node names joined by '/', each at any depth under the one before, among the
    // active nodes and with "(Clone)" ignored; "Cards/Card[2]" is the third match. Where several match, the first that
    // is shown is taken. An action gives its target a few seconds to appear and come to rest, and if that is still
    // hidden, covered or off screen, throws, which ends the test with the reason.

    /// Absent when nothing matches.
    static Engine::Ref<Engine::Node> Find(std::string_view path);
    static std::vector<Engine::Ref<Engine::Node>> FindAll(std::string_view path);
    /// Active, on the screen, and neither faded out, scaled to nothing nor masked away. It may still be covered.
    static bool IsShown(std::string_view path);
    static bool IsShown(const Engine::Node& node);
    /// The part of the screen on which the node can be seen, in pixels; absent where `IsShown` is false.
    static std::optional<Engine::Rect> ShownPart(const Engine::Node& node);
    /// What the active texts on and under that node read, without tags, joined by spaces.
    static std::string TextOf(std::string_view path);
    static std::string TextOf(const Engine::Node& node);

    /// Leaves a player's pause after the touch before it, so that guards against double taps let it through.
    void Tap(const Target& target);
    /// At once, whatever is there. The finger stays down through frames that take those times, the first of which
    /// delivers the press: a slow one stands for a frame that builds a screen or loads its pictures.
    void TapAt(Engine::Vec2 screenPoint, std::initializer_list<double> heldFrameSeconds = {kFrameSeconds});
    void Hold(const Target& target, double seconds, const std::function<void()>& beforeRelease = {});
    /// By that many canvas units, y up. The finger rests before it lifts, so nothing coasts on.
    void Drag(const Target& target, Engine::Vec2 by, double seconds = 0.3);
    /// The back gesture.
    void SwipeFromLeftEdge();
    /// Taps an input field and types after what it holds. With `submit`, presses Enter.
    void Type(const Target& field, const std::string& text, bool submit = false);
    /// Scrolls the view that the target is in until it shows. A row that a recycling list has not made yet is looked
    /// for by paging through the lists under the part of the path that exists.
    void ScrollTo(const Target& target);
    /// Brings that row of the recycling list on or under `list` into view.
    Engine::Node& ScrollToRow(const Target& list, int index);
    /// Draws the screen, and saves it as NAME.png if $YOLN_SHOTS names a folder. $YOLN_SHOT_SIZE (WxH) sets its size.
    void Shot(std::string_view name);

    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    bool Logged(Engine::Log::Level level, std::string_view fragment) const;
    /// How many lines of that level hold the fragment.
    int TimesLogged(Engine::Log::Level level, std::string_view fragment) const;

    ManualClock clock;
    TempDir dataDir;
    /// To be changed in a fixture's constructor, or between runs.
    Engine::RuntimeOptions options;

private:
    static Engine::Ref<Engine::Node> Resolve(const Target& target);
    /// Waits for the target and answers a point of the screen at which a touch reaches it.
    Engine::Vec2 Aim(const Target& target);
    void Press(Engine::Vec2 point);
    void Lift(Engine::Vec2 point);
    void PageUntilFound(const std::string& path);

    double _liftedAt = -1;
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
    std::vector<std::string> _faults;
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Yoln::Testing
