/*
 * Draws random numbers from one shared generator, seeded from the options or else from the system.
 */
#include "engine/scene/Random.h"

#include <random>

#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine::Random {
namespace {

struct Source {
    std::mt19937 generator{Options().seed ? *Options().seed : std::random_device()()};
};

}  // namespace

int Range(int min, int max) {
    // The distribution includes both ends, so Range(0, 3) yields 0, 1 or 2.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Service<Source>().generator) : min;
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Service<Source>().generator);
}

}  // namespace Yoln::Engine::Random
