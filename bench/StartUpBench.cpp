#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/host/Window.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

constexpr double kLongestStartUpSeconds = 30;

/// Seconds since the machine booted, on the clock by which the kernel dates the start of a process.
double SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// From the start of this process to the moment that its static objects are made, shortly before `main`.
double LoadingSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which is in brackets and may hold spaces; the start is the 22nd field.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;
    return SinceBoot() - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

const double loadingSeconds = LoadingSeconds();

/// The client started as a player starts it, on real time, drawing every frame at its frame rate. The local servers
/// and the client's content are made ready first, which the time leaves out.
class StartUp final : public Journey {
public:
    /// From process start to the login button, in seconds.
    double Measure() {
        using Steady = std::chrono::steady_clock;
        const auto start = Steady::now();
        StartEngine();
        for (auto due = start; !IsShown(kLoginButton); std::this_thread::sleep_until(due)) {
            const std::chrono::duration<double> elapsed = Steady::now() - start;
            if (elapsed.count() > kLongestStartUpSeconds) throw std::runtime_error("the login button did not show");
            clock.seconds = elapsed.count();
            Engine::Step(true);
            Engine::Service<Engine::Window>().Present();
            PollServers();
            due = std::max(due + Steady::duration(std::chrono::seconds(1)) / Engine::Time::TargetFrameRate(),
                           Steady::now());
        }
        const std::chrono::duration<double> running = Steady::now() - start;
        StopEngine();
        return loadingSeconds + running.count();
    }

private:
    void TestBody() override {}
};

/// Meant for a process of its own.
void StartUpToLoginButton(benchmark::State& state) {
    for (auto _ : state) state.counters["startup_ms"] = StartUp().Measure() * 1000;
}
BENCHMARK(StartUpToLoginButton)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Yoln::Testing
