/*
 * Runs the engine for tests without a window, with a fixed seed and a clock that Step moves on by
 * one frame. The constructor fills the options and catches the log, StartEngine makes the runtime
 * from those options, and the waiting methods advance it through Step. Faults that are logged fail
 * the test in the destructor unless TakeFaults has removed them. TempDir supplies a folder that is
 * deleted afterwards.
 */
#include "support/engine/EngineTest.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Yoln::Testing {

using namespace Engine;

namespace {

/// Where a loop that misses the close is ended, well after it would have ended.
constexpr int kFramesGivenToAClose = 30;

/// Counts the frames, and asks in the first to close the window. SDL hands a window manager's request on as the
/// window's close, and adds the application's quit only under conditions of its own, which this leaves out.
struct WindowCloser final : Component {
    void Update() override {
        if (++frames == 1) {
            SDL_Event close{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}};
            // SDL copies the event into its queue, so a local one is enough.
            SDL_PushEvent(&close);
        }
        if (frames == kFramesGivenToAClose) Host::RequestQuit();
    }

    int frames = 0;
};

}  // namespace

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "yoln-XXXXXX";
    // The call writes the chosen name over the X's in the string itself, so the path may be taken
    // only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, as suits a destructor.
    std::filesystem::remove_all(_path, ignored);
}

EngineTest::EngineTest() {
    // Found from the executable's own place, so the working directory does not matter.
    options = {.assetsDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/yoln",
               .dataDir = dataDir.Path(),
               .clock = &clock,
               .seed = 1,
               .width = 540,
               .height = 1150,
               .headless = true};
    // A value such as "1080x2300" replaces both sizes, "800" only the width, and text without a
    // leading number neither.
    if (const char* size = std::getenv("YOLN_SHOT_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    Log::SetSink([this](Log::Level level, std::string_view line) {
        _log.emplace_back(level, line);
        if (level == Log::Level::Fault) _faults.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    constexpr std::size_t kLinesShown = 60;
    // The engine stops while the sink is still set, so faults logged during shutdown count too.
    // The sink must then go, because it holds a pointer to this fixture.
    StopEngine();
    Log::SetSink({});
    EXPECT_THAT(_faults, ::testing::IsEmpty());
    if (!HasFailure()) return;
    // The minimum keeps the range valid when fewer than 60 lines were logged. Each line is cut to
    // 300 characters.
    for (const auto& [level, line] : std::span(_log).last(std::min(kLinesShown, _log.size()))) {
        fmt::print("{} {:.300}\n", "IWEF"[static_cast<int>(level)], line);
    }
}

void EngineTest::StartEngine() {
    // The options are read here, so a test has to change them before this call.
    _runtime.emplace(options);
}

void EngineTest::StopEngine() {
    _runtime.reset();
}

void EngineTest::Step(bool draw) {
    clock.seconds += kFrameSeconds;
    Engine::Step(draw);
}

void EngineTest::Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void EngineTest::Wait(double seconds) {
    // Rounds to the nearest whole frame, so a wait of less than half a frame makes no step.
    Steps(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is checked before the deadline: if it already holds no frame is run, and if
    // the last step meets it that still counts.
    for (const double deadline = clock.seconds + mostSeconds; !condition(); Step()) {
        if (clock.seconds >= deadline) return false;
    }
    return true;
}

// Answers the number of frames the loop ran. A result of kFramesGivenToAClose means that the close
// did not end it. The count is read before the node that owns the component is destroyed.
int EngineTest::FramesUntilAClosedWindowEndsTheLoop() {
    Host::OpenWindow();
    const Ref<Node> node = Node::Create("WindowCloser");
    const auto& closer = node->Add<WindowCloser>();
    Host::RunFrames();
    const int frames = closer.frames;
    Destroy(node);
    return frames;
}

Node& EngineTest::Build(std::string_view json, Ref<Node> parent) {
    const auto source = Template::Parse(json);
    Node& copy = Instantiate(*source, parent);
    copy.name = source->name;
    return copy;
}

// Empties the list, so that faults a test expects do not fail it at the end. The log keeps them,
// and Logged still finds them.
std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(_faults, {});
}

bool EngineTest::Logged(Log::Level level, std::string_view fragment) const {
    return TimesLogged(level, fragment) > 0;
}

int EngineTest::TimesLogged(Log::Level level, std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        _log, [&](const auto& entry) { return entry.first == level && entry.second.find(fragment) != fragment.npos; }));
}

}  // namespace Yoln::Testing
