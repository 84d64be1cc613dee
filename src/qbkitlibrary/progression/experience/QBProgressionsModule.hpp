#pragma once

#include <functional>
#include <vector>

/// Number sequences, such as an experience manager takes for its levels.
namespace qb::QBProgressionsModule {

using Progression = std::function<double(int index)>;

/// The entries of a list that is not empty, counted from 1; for any other index, the last of them.
Progression tableProgression(std::vector<double> table);
/// The factorial of the index.
Progression factorial();
Progression constant(double value);
/// `a` times the index, plus `b`.
Progression linear(double a = 1, double b = 0);
/// `base` to the power of the index.
Progression exponential(double base);

}  // namespace qb::QBProgressionsModule
