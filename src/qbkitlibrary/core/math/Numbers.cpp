/*
 * Plain arithmetic helpers: scale factors for fitting or filling a rectangle, a minimum, a
 * factorial and a prime lookup.
 */
#include "qbkitlibrary/core/math/Numbers.hpp"

#include <algorithm>
#include <array>

namespace qb {

double fitProportion(double width, double height, double innerWidth, double innerHeight) {
    // Compares which side of the inner rectangle is relatively longer. For 512 by 384 in 320 by
    // 480 the width decides, giving 0.625, while fillProportion takes the height and gives 1.25.
    return innerWidth / width >= innerHeight / height ? width / innerWidth : height / innerHeight;
}

double fillProportion(double width, double height, double innerWidth, double innerHeight) {
    return innerWidth / width >= innerHeight / height ? height / innerHeight : width / innerWidth;
}

double minElement(std::span<const double> list) {
    constexpr double kMinimumOfNothing = 10000;
    return list.empty() ? kMinimumOfNothing : std::ranges::min(list);
}

double factorial(int n) {
    // Any `n` below 2 skips the loop and gives 1.
    double product = 1;
    for (int factor = 2; factor <= n; ++factor) product *= factor;
    return product;
}

std::optional<int> nextPrime(int n) {
    static constexpr std::array kPrimes{2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43,  47,
                                        53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113};
    if (n < 0 || n >= kPrimes.back()) return std::nullopt;
    // The search needs the table sorted and finds the first prime strictly above `n`: 7 gives 11.
    // From 113 on the table has no answer, hence the check above.
    return *std::ranges::upper_bound(kPrimes, n);
}

}  // namespace qb
