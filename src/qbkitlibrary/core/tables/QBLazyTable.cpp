/*
 * Keeps known values and pending thunks in one ordered map. `get` replaces a thunk with its result
 * through `store`, which is const over a mutable map so that reads can cache.
 */
#include "qbkitlibrary/core/tables/QBLazyTable.hpp"

namespace qb {

Json QBLazyTable::get(const TableKey& key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    if (const auto* known = std::get_if<Json>(&entry->second)) return *known;

    // Works on a copy, since evaluation may change this table and its entry. A final null makes
    // `store` erase the key.
    Value value = entry->second;
    while (const auto* pending = std::get_if<Thunk>(&value)) value = pending->forceEvaluation();
    store(key, value);
    return std::get<Json>(std::move(value));
}

// The list is a snapshot, so a caller may force or erase entries while walking it.
std::vector<TableKey> QBLazyTable::keys() const {
    std::vector<TableKey> result;
    for (const bool wantThunks : {false, true}) {
        for (const auto& [key, value] : entries_) {
            if (std::holds_alternative<Thunk>(value) == wantThunks) result.push_back(key);
        }
    }
    return result;
}

std::size_t QBLazyTable::len() const {
    // Positions sort before names, so the highest one stands just before the least possible name.
    const auto firstName = entries_.lower_bound(std::string());
    // With keys 0, 4 and "a" the entry before "a" is 4, giving 5.
    return firstName == entries_.begin() ? 0 : std::get<std::size_t>(std::prev(firstName)->first) + 1;
}

void QBLazyTable::store(const TableKey& key, Value value) const {
    if (const auto* known = std::get_if<Json>(&value); known && known->is_null()) {
        entries_.erase(key);
    } else {
        entries_.insert_or_assign(key, std::move(value));
    }
}

}  // namespace qb
