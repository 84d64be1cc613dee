#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>

namespace qb {

/// Moves numbers onto a rising ladder of even levels, so that statistics fall into few buckets.
namespace QBNormalizer {

inline constexpr std::array<double, 44> kDefaultLevels{
    1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  25,  30,
    35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

/// The first scaled level that is at least the value, or else the last one.
double normalizeCeil(double value, double scale = 1, std::span<const double> levels = kDefaultLevels);
/// The highest scaled level that is at most the value, or else 0.
double normalizeFloor(double value, double scale = 1, std::span<const double> levels = kDefaultLevels);

}  // namespace QBNormalizer

/// Optional; a game whose scores come in larger units provides it.
struct ConfigQBScore {
    double scale = 1;
};

namespace QBScoreNormalizer {

/// The score rounded up to the score ladder.
double normalize(double score);
/// The play count itself below 20; from there on its bucket, such as "25+".
std::variant<int, std::string> normalizePlayCount(int playCount);

}  // namespace QBScoreNormalizer
}  // namespace qb
