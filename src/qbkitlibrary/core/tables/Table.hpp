#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A position in a JSON array, counted from 0, or a name in a JSON object.
using TableKey = std::variant<std::size_t, std::string>;

/// Operations on tables, that is JSON objects and arrays alike. A null entry counts as absent.
namespace table {

/// The keys that hold a value, in the table's own order; none for anything that is not a table.
std::vector<TableKey> keys(const Json& table);
/// The value under the key, or null.
const Json* find(const Json& table, const TableKey& key);
/// The first key whose value equals the given one.
std::optional<TableKey> search(const Json& table, const Json& value);

/// A copy that shares nothing with the table.
Json copy(const Json& table);
/// The same as `copy`: JSON values never share their nested tables.
Json shallowcopy(const Json& table);

/// Whether every entry of `part` is in `whole` too, nested tables being compared the same way.
bool compare(const Json& whole, const Json& part);
/// Whether the two tables hold the same entries.
bool equals(const Json& first, const Json& second);

/// Lays `source` over `target`, table into table, and returns `target`.
Json& merge(Json& target, const Json& source);
/// Gives `main` the entries of `defaults` that it lacks, table into table, and returns `main`.
Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite = false);

}  // namespace table
}  // namespace qb
