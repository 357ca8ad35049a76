#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/scene/BattleSceneComponent.h"
#include "battle/vos/BubbleData.h"
#include "support/game/MatchTest.h"

namespace Yoln::Testing {
namespace {

/// As many numbers as a server's frame can land on one hero, with area damage, pets and chains.
constexpr int kLabels = 32;

/// A fight with its main interface, on whose hero the numbers land. It needs the packed content.
class Burst final : public MatchTest {
public:
    Burst() {
        StartEngine();
        JoinBattleScene({{"turn", 2}});
        StartFight(Frames(30'000));
    }
    ~Burst() override { StopEngine(); }

    /// The seconds of the slowest frame from the hits to the labels' launch; the labels are gone on return.
    double Frame() {
        const auto hit = std::make_shared<Action>();
        hit->Type = ActionType::BeHit;
        hit->OriHp = 1000;
        hit->CurHp = 900;
        const Ref<Camera> camera = BattleSceneComponent::Instance()->WorldCamera;
        for (int label = 0; label < kLabels; ++label) {
            Dispatch(EventConst::NewBubble, BubbleData{hit, camera, HeroAt(0).Owner().Position()});
        }
        // The hits are heard at the end of the frame, and the labels launched at the end of the next.
        constexpr int kFrames = 3;
        std::chrono::duration<double> slowest{0};
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            slowest = std::max<std::chrono::duration<double>>(slowest, std::chrono::steady_clock::now() - start);
        }
        Wait(3);
        return slowest.count();
    }

private:
    void TestBody() override {}
};

/// The budget is 2 ms, a sixteenth of a frame.
void LabelsOnOneActor(benchmark::State& state) {
    Burst burst;
    for (auto _ : state) state.SetIterationTime(burst.Frame());
}
BENCHMARK(LabelsOnOneActor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Yoln::Testing
