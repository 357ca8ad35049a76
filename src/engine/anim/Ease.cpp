/*
 * Builds the three forms of each easing family from one "in" function: "out" is its mirror image,
 * and "in-out" joins two halves. The enumeration, the names and the curves are tied together by
 * position alone, so a new family needs its place in all three.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <numbers>

namespace Yoln::Engine {

namespace {

// Must keep the order of Ease, since ReadField casts the choice straight to it.
constexpr std::array<std::string_view, 22> kNames{
    "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",     "OutQuad",    "InOutQuad", "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InBack",     "OutBack",   "InOutBack",
    "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// At t = 1, x is 0 in the first hop, and 16 / 16 gives 1. At t = 0, x is 11, the end of the fourth
// and last hop, which gives 0.
float Bounce(float t) {
    // Parabolic hops of halving width, each a quarter as high as the last.
    float width = 4;
    float middle = 0;
    const float x = (1 - t) * 11;
    while (width > 0.5f && x > middle + width) {
        middle += width * 1.5f;
        width /= 2;
    }
    return (width * width - (x - middle) * (x - middle)) / 16;
}

/// The "in" form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 7> kCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return Bounce(t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
    // Both ends are exact, whatever a curve would round to, and Linear must not reach the table
    // with index -1.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return std::clamp(progress, 0.0f, 1.0f);
    // OutCubic is 8, so the index is 7: 7 / 3 picks curve 2, the cube, and 7 % 3 = 1 the "out"
    // form. At 0.5 that yields 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

void ReadField(const FieldValue& value, Ease& field) {
    field = static_cast<Ease>(value.AsChoice(kNames));
}

}  // namespace Yoln::Engine
