#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "servers/common/Time.h"

namespace Yoln::Servers {

/// A seeded source of chance, so that a run can be repeated.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }
    Duration Between(Duration low, Duration high) {
        return Duration(std::uniform_int_distribution(low.count(), high.count())(_engine));
    }
    /// From 0 up to, but not including, 1.
    double Fraction() { return std::uniform_real_distribution()(_engine); }
    bool Chance(double probability) { return Fraction() < probability; }
    /// A seed for a source of its own.
    std::uint64_t Seed() { return _engine(); }

    /// A copy of one element. Throws when there is none.
    auto Pick(const auto& elements) {
        if (std::empty(elements)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(elements), Between(0, static_cast<int>(std::size(elements)) - 1));
    }

    void Shuffle(auto& elements) { std::ranges::shuffle(elements, _engine); }

    /// At most `count` of the elements, in a random order.
    template <class T>
    std::vector<T> Sample(std::vector<T> elements, std::size_t count) {
        Shuffle(elements);
        if (count < elements.size()) elements.erase(elements.begin() + count, elements.end());
        return elements;
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace Yoln::Servers
