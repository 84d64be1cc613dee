/*
 * Draws from one Mersenne Twister with its own arithmetic, since the standard distributions differ
 * between libraries.
 */
#include "engine/base/Random.hpp"

#include <cmath>
#include <random>

#include "engine/base/Error.hpp"

namespace engine {

struct Random::Generator {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

void Random::seed(std::uint64_t seed) { generator_->next.seed(seed); }

// The top 53 bits fill a double exactly, so rounding never yields 1.
double Random::fraction() { return static_cast<double>(generator_->next() >> 11) * 0x1p-53; }

int Random::integer(int low, int high) {
    expect(low <= high, "ERROR : Random : integer - the interval from {} to {} is empty", low, high);
    // From 1 to 6, a fraction of 0.99 gives 1 + floor(5.94) = 6.
    return static_cast<int>(low + std::floor(fraction() * (static_cast<double>(high) - low + 1)));
}

}  // namespace engine
