/*
 * Measures how long `Decode` takes on a synthetic turn that is built and encoded once, before the
 * timed loop. Turns of 2,500, 10,000 and 40,000 actions are fitted to linear growth, and a
 * MessagePack decoding of the 10,000-action turn gives a time to compare with.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "sfs/Codec.h"

namespace Yoln::Sfs {
namespace {

constexpr int kFrames = 1200;
constexpr int kActions = 10'000;

/// A long turn of a full room, made of hits, the commonest action.
Object Turn(int actionCount) {
    std::vector<Array> actions(kFrames);
    for (int i = 0; i < actionCount; ++i) {
        const auto hp = static_cast<float>(i % 3000) + 0.5f;
        const Object hit{{"0", 2},  {"1", i % 5 == 0}, {"4", "hero1"}, {"5", "hero2"}, {"6", 1.25f}, {"8", 1.5f},
                         {"9", hp}, {"10", hp - 40},   {"16", "c43"},  {"29", 0},      {"31", 61.5f}};
        // Hits are dealt to the frames in rotation: 10,000 over 1,200 frames gives the first 400
        // frames nine each and the rest eight.
        actions[i % kFrames].Add(hit);
    }
    Array frames;
    for (int i = 0; i < kFrames; ++i) frames.Add(Object{{"0", i + 1}, {"1", actions[i]}});
    return {{"frames", frames}};
}

void DecodeTurn(benchmark::State& state) {
    const Bytes payload = Encode(Turn(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Decode(payload));
    // The linear fit is against the encoded bytes, not the number of actions passed as the
    // argument.
    state.SetComplexityN(static_cast<std::int64_t>(payload.size()));
}
BENCHMARK(DecodeTurn)
    ->Arg(kActions / 4)
    ->Arg(kActions)
    ->Arg(kActions * 4)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

/// The yardstick: the same turn as MessagePack, read by nlohmann-json.
void DecodeTurnAsMessagePack(benchmark::State& state) {
    const Bytes payload = nlohmann::json::to_msgpack(nlohmann::json::parse(Turn(kActions).ToJson()));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::from_msgpack(payload));
}
BENCHMARK(DecodeTurnAsMessagePack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Yoln::Sfs
