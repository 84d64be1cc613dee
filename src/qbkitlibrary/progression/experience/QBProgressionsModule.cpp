/*
 * Builds number sequences as callables that carry their own parameters, so a returned sequence
 * stays usable after the call that made it.
 */
#include "qbkitlibrary/progression/experience/QBProgressionsModule.hpp"

#include <cmath>

#include "engine/base/Error.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"

namespace qb::QBProgressionsModule {

Progression tableProgression(std::vector<double> table) {
    engine::expect(!table.empty(), "ERROR : QBProgressionsModule : tableProgression - the table is empty");
    return [table = std::move(table)](int index) {
        // With the table {5, 8, 13}, index 2 gives 8, while 0 and 4 both give 13.
        return index >= 1 && index <= std::ssize(table) ? table[static_cast<std::size_t>(index - 1)] : table.back();
    };
}

Progression factorial() { return qb::factorial; }

Progression constant(double value) { return linear(0, value); }

Progression linear(double a, double b) {
    return [a, b](int index) { return a * index + b; };
}

Progression exponential(double base) {
    return [base](int index) { return std::pow(base, index); };
}

}  // namespace qb::QBProgressionsModule
