/*
 * Starts and stops the engine, advances its clock and runs each frame in a fixed order. The state
 * of the current run sits in one optional, and Current throws while it is empty, so Options, Step
 * and the Time functions need a live Runtime. Run-local services register a reset, and some a
 * system that Step ticks phase by phase.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/host/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Yoln::Engine {
namespace {

constexpr double kLongestDelta = 1.0 / 3;
constexpr int kDefaultFrameRate = 60;

struct Run {
    RuntimeOptions options;
    // Reads the clock in options, which must therefore stay declared above it.
    double startedAt = options.clock->MonotonicSeconds();
    double now = 0;
    double unscaledNow = 0;
    double unscaledDelta = 0;
    std::int64_t frame = 0;
    int targetFrameRate = kDefaultFrameRate;
    bool drawing = false;
};

struct Registration {
    std::function<void()> reset;
    // Null for a service that needs resetting but no ticks.
    System* system;
};

std::optional<Run> run;
std::vector<Registration> runLocals;

Run& Current() {
    if (!run) throw std::logic_error("the engine is not running");
    return *run;
}

void Tick(Phase phase) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < runLocals.size(); ++i) {
        // The pointer is copied out first, as a registration during the tick may reallocate the
        // list.
        if (System* system = runLocals[i].system) Guarded("system", [&] { system->Tick(phase); });
    }
}

void AdvanceTime() {
    Run& current = Current();
    const double real = Time::Real();
    // After a stall of 2 seconds the unscaled delta is 2, while game time moves on by only a third
    // of a second.
    current.unscaledDelta = real - std::exchange(current.unscaledNow, real);
    current.now += std::min(current.unscaledDelta, kLongestDelta);
    ++current.frame;
}

}  // namespace

void Detail::RegisterRunLocal(std::function<void()> reset, System* system) {
    runLocals.push_back({std::move(reset), system});
}

Runtime::Runtime(RuntimeOptions options) {
    if (run) throw std::logic_error("the engine is already running");
    run.emplace(std::move(options));
    // Made first so that they go last: what other services hold may still destroy nodes and routines.
    Service<World>();
    Service<Scheduler>();
    Input::Start();
    Renderer::Start();
    RegisterEngineComponents();
}

Runtime::~Runtime() {
    Service<World>().Quit();
    Service<Scheduler>().Clear();
    // Resets run newest first. Each is moved out and popped before it is called, because it may
    // itself register another service, which the loop then resets too. The options stay readable
    // until run is cleared at the end.
    while (!runLocals.empty()) {
        const auto reset = std::move(runLocals.back().reset);
        runLocals.pop_back();
        reset();
    }
    Log::SetEnabled(true);
    run.reset();
}

const RuntimeOptions& Options() {
    return Current().options;
}

void Step(bool draw) {
    auto& world = Service<World>();
    auto& scheduler = Service<Scheduler>();
    AdvanceTime();
    // Set before the first phase so that systems can ask FrameIsDrawn. The phases, Draw included,
    // are ticked either way.
    Current().drawing = draw;

    Tick(Phase::Input);
    Tick(Phase::Pointer);
    Tick(Phase::Io);
    world.StartComponents();
    world.Update();
    scheduler.ResumeDue();
    Tick(Phase::Tweens);
    Tick(Phase::Animation);
    // What this frame made is started before it is first drawn.
    world.StartComponents();
    world.LateUpdate();
    Tick(Phase::Layout);
    Tick(Phase::Draw);
    scheduler.ResumeEndOfFrame();
    // Comes last, since objects destroyed during the frame must keep their memory while handlers
    // may still be running in them.
    world.FinishDestruction();
}

bool FrameIsDrawn() {
    return Current().drawing;
}

void NotifyPaused(bool paused) {
    Service<World>().NotifyPaused(paused);
}

double Time::Now() {
    return Current().now;
}

float Time::Delta() {
    // Capped like the step of Now, so movement scaled by it keeps pace with game time.
    return static_cast<float>(std::min(Current().unscaledDelta, kLongestDelta));
}

double Time::UnscaledNow() {
    return Current().unscaledNow;
}

float Time::UnscaledDelta() {
    return static_cast<float>(Current().unscaledDelta);
}

double Time::Real() {
    return Options().clock->MonotonicSeconds() - Current().startedAt;
}

std::int64_t Time::FrameCount() {
    return Current().frame;
}

std::int64_t Time::UnixMilliseconds() {
    return Options().clock->UnixMilliseconds();
}

int Time::UtcOffsetSeconds(std::int64_t unixSeconds) {
    return Options().clock->UtcOffsetSeconds(unixSeconds);
}

int Time::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    Current().targetFrameRate = std::max(framesPerSecond, 1);
}

}  // namespace Yoln::Engine
