#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <fstream>

#include "GlTime.h"
#include "battle/BattleSimulator.h"
#include "engine/host/Host.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Services.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using Engine::Service;

constexpr int kMatches = 20;
/// The match whose end the growth of memory is measured from: the caches are full by then.
constexpr int kSettledMatch = 3;
/// The measured match is played with the usual hit points, the others with these few, which make them short.
constexpr int kShortMatchHp = 4;
constexpr int kMostTurns = 60;
constexpr int kFillLayers = 4;
/// One fight frame in this many is followed by a drawing of the layers.
constexpr int kFramesPerFill = 10;
/// After the first match, one frame in this many is drawn: enough to use every texture, model and font, in a tenth of
/// the time.
constexpr int kFramesPerDrawing = 10;

using Seconds = std::chrono::duration<double>;

/// "VmRSS" or "VmHWM" of this process, in megabytes.
double MemoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// Matches of eight, played by taps as a player would, drawn on the software rasteriser. The first, which is measured,
/// draws every frame.
///
/// A frame's own time is the main thread's time over the frame less the part of it spent inside OpenGL (see
/// GlTime.cpp). Both are read on the monotonic clock, so time that the thread waits for a core counts as its own.
/// scripts/bench has the rasteriser draw within the calls (LP_NUM_THREADS=0): its threads would otherwise take the
/// cores from under the frame. After the frame `glFinish` has it drawn before the next begins, and ends the whole
/// frame. The local servers are polled outside the frame.
class Matches final : public Journey {
public:
    Matches() {
        servers.Options().match = {.mode = 4};
        servers.Options().match.equipmentTurns = {2};
        StartEngine();
        SignUp();
        servers.UnlockRoomSize(userId, 8);
        // Every match costs a ticket, and a box to open after it.
        servers.ChangeAccount(userId, [](Servers::Account& account) { account.chest.tickets = kMatches; });
    }
    ~Matches() override { StopEngine(); }

    /// A failure is logged with the client's last lines, and pictured if $YOLN_SHOTS names a folder.
    void Run(benchmark::State& state) try {
        GoHome();
        _measured = true;
        VisitHomePages();
        PlayMatch(1);
        _measured = false;
        fmt::print(stderr, "most draw calls: {}, in {}\n", _mostDrawCalls, _mostDrawCallsIn);
        state.counters["frame_cpu_p99_ms"] = Percentile(_ownTimes, 0.99) * 1000;
        state.counters["frame_to_fill_ratio"] = Percentile(_fightFrames, 0.5) / Percentile(_fills, 0.5);
        state.counters["draw_calls_max"] = _mostDrawCalls;
        state.counters["peak_rss_mb"] = MemoryMb("VmHWM");

        double settled = 0;
        servers.Options().match.startingHp = kShortMatchHp;
        for (int match = 2; match <= kMatches; ++match) {
            PlayMatch(match);
            if (match == kSettledMatch) settled = MemoryMb("VmRSS");
        }
        state.counters["rss_growth_percent"] = (MemoryMb("VmRSS") / settled - 1) * 100;
    } catch (const std::exception& failure) {
        Shot("bench-failure");
        ADD_FAILURE() << failure.what();
        throw;
    }

private:
    static BattleSimulator& Match() { return BattleSimulator::Instance(); }

    void Step(bool) override {
        clock.seconds += kFrameSeconds;
        const bool draw = _measured || ++_undrawn == kFramesPerDrawing;
        if (draw) _undrawn = 0;
        const double gl = GlSeconds();
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(draw);
        const Seconds submitted = std::chrono::steady_clock::now() - start;
        const double ownSeconds = submitted.count() - (GlSeconds() - gl);
        if (draw) glFinish();
        const Seconds whole = std::chrono::steady_clock::now() - start;
        if (_measured) Record(ownSeconds, whole.count());
        PollServers();
    }

    void Record(double ownSeconds, double wholeSeconds) {
        _ownTimes.push_back(ownSeconds);
        if (Engine::Renderer::DrawCalls() > _mostDrawCalls) {
            _mostDrawCalls = Engine::Renderer::DrawCalls();
            _mostDrawCallsIn = _visiting;
        }
        if (Match().Status() != R::BattleStatus::Battle) return;
        _fightFrames.push_back(wholeSeconds);
        if (_fightFrames.size() % kFramesPerFill == 0) _fills.push_back(FillLayers());
    }

    /// The seconds that the rasteriser takes to cover the screen with four blended layers.
    double FillLayers() {
        auto& gpu = Service<Engine::Gpu>();
        if (!_layer.main.texture) {
            Engine::Picture picture = Engine::Picture::Blank(Engine::Host::ScreenSize());
            for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = i % 4 == 3 ? 128 : 200;
            _layer.main.texture = Engine::Texture::FromPicture(std::move(picture));
            _layer.shader = Engine::Material::Shader::Ui;
        }
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        gpu.SetTarget(nullptr);
        glEnable(GL_BLEND);
        for (int layer = 0; layer < kFillLayers; ++layer) {
            gpu.Use(_layer, nullptr, Engine::Mat4(1));
            gpu.DrawFullScreen();
        }
        glFinish();
        return Seconds(std::chrono::steady_clock::now() - start).count();
    }

    /// The pages of the home screen's menu, and back to the idle page.
    void VisitHomePages() {
        const std::pair<const char*, const char*> pages[] = {{"Menus/Store", "UIMallView/Picks/Pick"},
                                                             {"Hero", "UIHomeHeroView/UPUP/Arrow"},
                                                             {"Card", "UIHomeCardView/UPUP/Arrow"},
                                                             {"Camp", "UICampView"},
                                                             {"Battle", "UIHomeBattleView/Battle"}};
        for (const auto& [menu, shown] : pages) {
            _visiting = menu;
            Tap(fmt::format("HomeUI/{}", menu));
            AwaitShown(shown);
            Wait(1.5);
        }
    }

    /// From the idle page to the idle page. The first match opens the panels of the buying phase and of the fight.
    void PlayMatch(int match) {
        const bool withPanels = match == 1;
        const auto start = std::chrono::steady_clock::now();
        _visiting = "the match";
        EnterMatch();
        Wait(8);
        for (int turn = 0; turn < kMostTurns && !IsRanked(); ++turn) {
            if (withPanels && turn == 0) OpenBuyingPanels();
            PlayTurn(withPanels && turn == 0 ? [this] { OpenFightPanels(); } : std::function<void()>());
        }
        if (!IsRanked()) throw std::runtime_error("the match did not end");
        _visiting = "the end screens";
        TapThroughToHome();
        fmt::print(stderr, "match {} of {}: {:.0f} s, {:.0f} MB\n", match, kMatches,
                   Seconds(std::chrono::steady_clock::now() - start).count(), MemoryMb("VmRSS"));
    }

    void OpenBuyingPanels() {
        _visiting = "the buying phase's panels";
        Tap("Top/Menu");
        AwaitShown("UISettingInBattleView/Quit");
        Wait(0.5);
        TapAt({5, 5});
        Await([] { return !Find("UISettingInBattleView"); });
        Tap("Top/Statistics");
        AwaitShown("UIStatView/Player");
        Wait(0.5);
        SwipeFromLeftEdge();
        Await([] { return !Find("UIStatView"); });
        _visiting = "the match";
    }

    void OpenFightPanels() {
        _visiting = "the fight's panels";
        Tap("ReportTab");
        Wait(2);
        Tap("ReportTab");
        Tap("HeroPanels/Left/HeroIcon");
        AwaitShown("UIHeroView/Card");
        Wait(0.5);
        TapAt({5, 5});
        Await([] { return !Find("UIHeroView"); });
        _visiting = "the match";
    }

    void TestBody() override {}

    bool _measured = false;
    int _undrawn = 0;
    std::vector<double> _ownTimes;
    std::vector<double> _fightFrames;
    std::vector<double> _fills;
    int _mostDrawCalls = 0;
    std::string _visiting = "the home screen";
    std::string _mostDrawCallsIn;
    Engine::Material _layer;
};

/// Meant for a process of its own, which has not yet grown.
void TwentyMatchesOfEight(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Matches().Run(state);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
}
BENCHMARK(TwentyMatchesOfEight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Yoln::Testing
