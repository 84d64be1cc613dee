/*
 * Builds the walking and copying operations from the three primitives `get`, `keys` and `len`.
 * Plain JSON joins in through a temporary `QBTableProxy`, so both kinds of table share the same
 * walking code. The entries returned hold their own values and stay valid after that view is gone.
 */
#include "qbkitlibrary/core/tables/TableLike.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/tables/QBTableProxy.hpp"

namespace qb {

std::vector<TableLike::Entry> TableLike::indexPairs() const {
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < len(); ++index) entries.emplace_back(index, get(index));
    return entries;
}

// Each step fetches the keys again and searches them in order, so a full walk costs quadratic
// time; `pairs` fetches them once. A key that is not found ends the walk.
std::optional<TableLike::Entry> TableLike::next(const std::optional<TableKey>& key) const {
    const auto all = keys();
    auto position = key ? std::ranges::find(all, *key) : all.begin();
    if (key && position != all.end()) ++position;
    if (position == all.end()) return std::nullopt;
    return Entry{*position, get(*position)};
}

std::vector<TableLike::Entry> TableLike::pairs() const {
    std::vector<Entry> entries;
    for (const TableKey& key : keys()) entries.emplace_back(key, get(key));
    return entries;
}

// Values 7, null, 9 give only the entry for 7, though the length is 3. The length is read anew
// each round, as forcing a lazy value to null can shorten the table.
std::vector<TableLike::Entry> leadingEntries(const TableLike& table) {
    std::vector<TableLike::Entry> entries;
    for (std::size_t index = 0; index < table.len(); ++index) {
        Json value = table.get(index);
        if (value.is_null()) break;
        entries.emplace_back(index, std::move(value));
    }
    return entries;
}

std::string keyText(const TableKey& key) {
    const auto* index = std::get_if<std::size_t>(&key);
    return index ? std::to_string(*index) : std::get<std::string>(key);
}

namespace QBNonStandardTableUtil {
namespace {

/// A view that borrows the table for the length of one call.
QBTableProxy borrowedView(const Json& table) {
    // Sharing an empty owner yields a pointer that neither counts nor deletes, so the view must
    // not outlive `table`.
    return QBTableProxy(std::shared_ptr<const Json>(std::shared_ptr<void>(), &table));
}

}  // namespace

std::optional<TableLike::Entry> generalNext(const TableLike& table, const std::optional<TableKey>& key) {
    return table.next(key);
}
std::optional<TableLike::Entry> generalNext(const Json& table, const std::optional<TableKey>& key) {
    return borrowedView(table).next(key);
}

std::vector<TableLike::Entry> generalPairs(const TableLike& table) { return table.pairs(); }
std::vector<TableLike::Entry> generalPairs(const Json& table) { return borrowedView(table).pairs(); }

std::vector<TableLike::Entry> generalIndexPairs(const TableLike& table) { return table.indexPairs(); }
// Uses `leadingEntries` because the proxy's own `indexPairs` would go on past null values.
std::vector<TableLike::Entry> generalIndexPairs(const Json& table) { return leadingEntries(borrowedView(table)); }

std::size_t generalLen(const TableLike& table) { return table.len(); }
std::size_t generalLen(const Json& table) { return borrowedView(table).len(); }

Json generalTableCopy(const Json& table) { return table; }

Json generalTableCopy(const TableLike& table) {
    auto entries = table.pairs();
    // The test for emptiness is needed because `all_of` holds for no entries; an empty table
    // becomes an object.
    const bool isList = !entries.empty() && std::ranges::all_of(entries, [](const TableLike::Entry& entry) {
        return std::holds_alternative<std::size_t>(entry.first);
    });
    Json copy = isList ? Json::array() : Json::object();
    for (auto& [key, value] : entries) {
        // A value can still be null here, for instance when a thunk gave null. Writing positions 0
        // and 2 leaves a null at 1 in the array. In an object, position 1 becomes the name "1".
        if (!value.is_null()) (isList ? copy[std::get<std::size_t>(key)] : copy[keyText(key)]) = std::move(value);
    }
    return copy;
}

}  // namespace QBNonStandardTableUtil
}  // namespace qb
