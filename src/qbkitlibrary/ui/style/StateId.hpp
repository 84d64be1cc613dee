#pragma once

#include <string>
#include <variant>

namespace qb {

/// Names one state of a state button or state image. To a state button a number is a position, counted from 1.
using StateId = std::variant<int, bool, std::string>;

}  // namespace qb
