#include <benchmark/benchmark.h>

#include <chrono>

#include "sfs/Codec.h"
#include "support/game/MatchTest.h"

namespace Yoln::Testing {
namespace {

constexpr int kSeats = 8;
constexpr int kFrames = 1200;
constexpr int kActions = 10'000;

/// A full room in a long turn. It needs the packed content.
class LongTurn final : public MatchTest {
public:
    LongTurn() {
        for (int seat = static_cast<int>(players.size()); seat < kSeats; ++seat) players.push_back(Player(seat));
        StartEngine();
    }
    ~LongTurn() override { StopEngine(); }

    /// Swings, hits and mana in equal parts.
    static Array AllFrames() {
        std::map<int, Array> actions;
        for (int i = 0; i < kActions; ++i) {
            const int seat = i % kSeats;
            const Object kinds[] = {Act(ActionType::Attack, seat, seat ^ 1, {{"6", 1.25f}, {"31", 61.0f}}),
                                    Hit(seat, seat ^ 1, 500).Put("6", 1.25f).Put("8", 1.5f).Put("31", 61.0f),
                                    Act(ActionType::MpAdd, seat, seat, {{"12", 40.0f}})};
            actions[1 + i * kFrames / kActions].Add(kinds[i % std::size(kinds)]);
        }
        return Frames(kFrames, actions);
    }

    /// Rejoins when the whole turn is past, and answers the seconds of the frame that catches up.
    double CatchUp() {
        Join({{"status", "Battle"}, {"frames", AllFrames()}, {"turnDuration", 60}, {"nextStepTime", In(1)}});
        Dispatch(EventConst::RejoinBattleRoom);
        std::chrono::duration<double> lastFrame{0};
        while (Match().Histories.at(1).empty()) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            lastFrame = std::chrono::steady_clock::now() - start;
        }
        Match().Quit();
        return lastFrame.count();
    }

private:
    void TestBody() override {}
};

/// From the bytes of the room's variables to the frames' records. The budget is 15 ms.
void ParseTurn(benchmark::State& state) {
    const Sfs::Bytes payload = Sfs::Encode({{"frames", LongTurn::AllFrames()}});
    for (auto _ : state) benchmark::DoNotOptimize(TurnFrames::Parse(Sfs::Decode(payload)));
}
BENCHMARK(ParseTurn)->Unit(benchmark::kMillisecond);

/// The budget is one frame, 33 ms.
void CatchUpAfterRejoin(benchmark::State& state) {
    LongTurn turn;
    for (auto _ : state) state.SetIterationTime(turn.CatchUp());
}
BENCHMARK(CatchUpAfterRejoin)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Yoln::Testing
