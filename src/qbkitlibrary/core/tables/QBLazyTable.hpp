#pragma once

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/tables/TableLike.hpp"

namespace qb {

/// A table whose values may be worked out at their first read.
class QBLazyTable final : public TableLike {
public:
    struct Thunk;
    using Value = std::variant<Json, Thunk>;

    /// A value that is not known yet; evaluating it may give a further thunk.
    struct Thunk {
        std::function<Value()> forceEvaluation;
    };

    /// A thunk around the function.
    static Thunk thunk(std::function<Value()> valueEvaluator) { return {std::move(valueEvaluator)}; }

    /// Stores a value or a thunk; null erases the key.
    void set(const TableKey& key, Value value) { store(key, std::move(value)); }

    /// The value under the key; a thunk is forced once and its result kept.
    Json get(const TableKey& key) const override;
    /// The keys of the known values, then those of the thunks.
    std::vector<TableKey> keys() const override;
    /// One past the highest position in use.
    std::size_t len() const override;
    /// The entries of the list part up to the first absent one.
    std::vector<Entry> indexPairs() const override { return leadingEntries(*this); }

private:
    void store(const TableKey& key, Value value) const;

    mutable std::map<TableKey, Value> entries_;
};

}  // namespace qb
