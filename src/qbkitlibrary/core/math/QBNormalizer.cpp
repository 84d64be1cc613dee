/*
 * Values are divided by the scale, looked up on the ladder by binary search and multiplied back.
 * The levels must therefore be in ascending order and the scale positive. Scores round up and play
 * counts round down through the same two functions.
 */
#include "qbkitlibrary/core/math/QBNormalizer.hpp"

#include <algorithm>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

// With scale 10, 204 is looked up as 20.4, which lands on 25 and returns 250. Values beyond the
// ladder get its last level.
double QBNormalizer::normalizeCeil(double value, double scale, std::span<const double> levels) {
    expect(!levels.empty(), "ERROR : QBNormalizer : normalizeCeil - the ladder has no levels");
    const auto level = std::ranges::lower_bound(levels, value / scale);
    return scale * (level == levels.end() ? levels.back() : *level);
}

double QBNormalizer::normalizeFloor(double value, double scale, std::span<const double> levels) {
    const auto above = std::ranges::upper_bound(levels, value / scale);
    return above == levels.begin() ? 0 : scale * *std::prev(above);
}

double QBScoreNormalizer::normalize(double score) {
    const auto* config = findModule<ConfigQBScore>();
    return QBNormalizer::normalizeCeil(score, config ? config->scale : 1);
}

// The levels up to 20 have no gaps, so smaller positive counts come back unchanged as a number. A
// count of 27 falls to 25 and becomes "25+".
std::variant<int, std::string> QBScoreNormalizer::normalizePlayCount(int playCount) {
    static constexpr std::array<double, 27> kLevels{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50, 100};
    constexpr int kFirstBucket = 20;
    const auto level = static_cast<int>(QBNormalizer::normalizeFloor(playCount, 1, kLevels));
    if (playCount < kFirstBucket) return level;
    return std::to_string(level) + "+";
}

}  // namespace qb
