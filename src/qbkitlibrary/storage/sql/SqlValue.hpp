#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace qb {

/// SQL's NULL.
struct NullValue {
    bool operator==(const NullValue&) const = default;
};
inline constexpr NullValue nullValue;

/// What one cell of a database can hold.
using SqlValue = std::variant<NullValue, std::int64_t, double, std::string>;

/// Cells by column name.
using SqlRow = std::map<std::string, SqlValue>;

}  // namespace qb
