/*
 * Seeding and derived draws all go through the runtime's one random source, so each draw here
 * advances the sequence that other users of it see. Repeating a run needs the same seed and the
 * same order of draws.
 */
#include "qbkitlibrary/core/math/RandomDraws.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "qbkitlibrary/core/math/PlaneGeometry.hpp"

namespace qb {
namespace {

/// The clock's digits in reverse, so that two starts a moment apart get very different seeds.
std::uint64_t seedFromWallClock() {
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(wallNow().time_since_epoch());
    std::string digits = std::to_string(sinceEpoch.count());
    std::ranges::reverse(digits);
    // Ten digits fit in 64 bits. The millisecond count 1234567890123 gives the seed 3210987654,
    // with the fastest-changing digit in front.
    return std::stoull(digits.substr(0, 10));
}

}  // namespace

void setRandomSeed(std::optional<std::uint64_t> seed) {
    constexpr int kWarmUpDraws = 5;
    randomSource().seed(seed ? *seed : seedFromWallClock());
    for (int draw = 0; draw < kWarmUpDraws; ++draw) randomSource().fraction();
}

std::size_t randomIndex(std::size_t count) {
    expect(count > 0, "ERROR : QBTable : sortElem - the list is empty");
    return static_cast<std::size_t>(randomSource().integer(0, static_cast<int>(count) - 1));
}

// The spread shrinks with the square root of the count: 25 draws give a fifth of a single draw's
// standard deviation. The count must be above 0.
double normalRandom(double initial, double final, int count) {
    double sum = 0;
    for (int draw = 0; draw < count; ++draw) sum += randomSource().between(initial, final);
    return sum / count;
}

Point drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double fi) {
    // The angle is applied before the axes stretch the circle, so unless a equals b it is not the
    // direction of the point from the centre.
    const double angle = angleStart + randomSource().fraction() * angleVar;
    Point point{a * std::cos(angle), b * std::sin(angle)};
    return rotateVector(point, fi);
}

}  // namespace qb
