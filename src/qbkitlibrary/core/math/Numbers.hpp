#pragma once

#include <numbers>
#include <optional>
#include <span>

namespace qb {

inline constexpr double kRadiansToDegrees = 180 / std::numbers::pi;
inline constexpr double kDegreesToRadians = std::numbers::pi / 180;

/// The uniform scale at which `innerWidth` by `innerHeight` fits inside `width` by `height`.
double fitProportion(double width, double height, double innerWidth, double innerHeight);
/// The uniform scale at which `innerWidth` by `innerHeight` covers `width` by `height`.
double fillProportion(double width, double height, double innerWidth, double innerHeight);

/// The smallest number of the list; 10000 for an empty one.
double minElement(std::span<const double> list);

/// 1 * 2 * ... * n; 1 below 2.
double factorial(int n);

/// The smallest prime greater than n, for n from 0 to 112.
std::optional<int> nextPrime(int n);

}  // namespace qb
