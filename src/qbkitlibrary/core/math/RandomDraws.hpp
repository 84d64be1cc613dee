#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Seeds the runtime's random source; without a seed, from the wall clock.
void setRandomSeed(std::optional<std::uint64_t> seed = std::nullopt);

/// A uniform draw from 0 to `count` - 1; `count` must not be 0.
std::size_t randomIndex(std::size_t count);

/// The mean of `count` uniform draws from [initial, final), which clusters about the middle.
double normalRandom(double initial, double final, int count = 25);

/// A random point of an ellipse that is turned by `fi`, at an angle of `angleStart` plus up to `angleVar` radians.
Point drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double fi);

/// A possible outcome of a draw, and its weight.
template <class Value>
struct Weighted {
    Value number;
    double freq = 0;
};

/// An outcome picked in proportion to its weight; nothing when no weight is above 0.
template <class Value>
std::optional<Value> drawNumberFromDistribution(const std::vector<Weighted<Value>>& distribution) {
    double total = 0;
    for (const auto& entry : distribution) total += entry.freq;
    double rest = total * randomSource().fraction();
    for (const auto& entry : distribution) {
        if (entry.freq > 0 && rest <= entry.freq) return entry.number;
        rest -= entry.freq;
    }
    return std::nullopt;
}

}  // namespace qb
