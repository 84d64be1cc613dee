/*
 * Implements lookup, comparison and merging for JSON objects and arrays under one rule: a null
 * entry is absent. `keys` and `find` enforce that rule, and the other operations walk tables
 * through them, so a key from `keys` can be looked up with `find` and dereferenced unchecked as
 * long as the table is unchanged.
 */
#include "qbkitlibrary/core/tables/Table.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace qb::table {
namespace {

/// Whether the entries of `source` can go into `target`. An empty table is as much a list as a record.
bool takesEntriesOf(const Json& target, const Json& source) {
    if (!target.is_structured() || !source.is_structured()) return false;
    // An empty source therefore changes nothing: merging [] into {"a":1} leaves {"a":1}, even when
    // overwriting.
    return target.type() == source.type() || source.empty();
}

bool isEmptyTable(const Json& value) { return value.is_structured() && value.empty(); }

}  // namespace

std::vector<TableKey> keys(const Json& table) {
    std::vector<TableKey> result;
    if (!table.is_structured()) return result;
    std::size_t index = 0;
    for (auto entry = table.begin(); entry != table.end(); ++entry, ++index) {
        // `key()` may be called on object iterators only, so arrays use the running index, which
        // counts nulls too: [5,null,7] gives 0 and 2.
        if (!entry->is_null()) result.push_back(table.is_array() ? TableKey{index} : TableKey{entry.key()});
    }
    return result;
}

const Json* find(const Json& table, const TableKey& key) {
    const Json* value = nullptr;
    if (const auto* index = std::get_if<std::size_t>(&key)) {
        // The range check must come first, as a const JSON array does not check its index.
        if (table.is_array() && *index < table.size()) value = &table[*index];
    } else if (const auto entry = table.find(std::get<std::string>(key)); entry != table.end()) {
        value = &*entry;
    }
    return value && !value->is_null() ? value : nullptr;
}

std::optional<TableKey> search(const Json& table, const Json& value) {
    for (const TableKey& key : keys(table)) {
        if (*find(table, key) == value) return key;
    }
    return std::nullopt;
}

Json copy(const Json& table) { return table; }

Json shallowcopy(const Json& table) { return table; }

// Nulls are ignored on both sides, and an empty array matches an empty object because neither has
// keys.
bool compare(const Json& whole, const Json& part) {
    if (!part.is_structured()) return whole == part;
    return whole.is_structured() && std::ranges::all_of(keys(part), [&](const TableKey& key) {
               const Json* value = find(whole, key);
               return value && compare(*value, *find(part, key));
           });
}

bool equals(const Json& first, const Json& second) { return compare(first, second) && compare(second, first); }

Json& merge(Json& target, const Json& source) { return insertDefaultKeys(target, source, true); }

// With `main` {"a":{"x":1}} and `defaults` {"a":{"x":2,"y":3}}, x stays 1 and y becomes 3; with
// `overwrite` x becomes 2.
Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite) {
    if (defaults.is_null()) {
        if (main.is_null()) main = Json::object();
    } else if (takesEntriesOf(main, defaults)) {
        for (const TableKey& key : keys(defaults)) {
            // Indexing creates a missing entry as null, padding an array with nulls if needed, and
            // the recursive call then fills it.
            Json& entry = std::visit([&](const auto& place) -> Json& { return main[place]; }, key);
            insertDefaultKeys(entry, *find(defaults, key), overwrite);
        }
    } else if (main.is_null() || overwrite || (isEmptyTable(main) && defaults.is_structured())) {
        main = defaults;
    }
    return main;
}

}  // namespace qb::table
