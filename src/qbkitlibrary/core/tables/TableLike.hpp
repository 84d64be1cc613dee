#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "qbkitlibrary/core/tables/Table.hpp"

namespace qb {

/// Something that reads like a table but works its values out itself.
class TableLike {
public:
    using Entry = std::pair<TableKey, Json>;

    virtual ~TableLike() = default;

    /// The value under the key; null when there is none.
    virtual Json get(const TableKey& key) const = 0;
    /// The keys, in walking order.
    virtual std::vector<TableKey> keys() const = 0;
    /// The length of the list part.
    virtual std::size_t len() const = 0;
    /// The entries of the list part, absent ones included.
    virtual std::vector<Entry> indexPairs() const;

    /// The entry after the key, or the first one; nothing after the last.
    std::optional<Entry> next(const std::optional<TableKey>& key = std::nullopt) const;
    /// Every entry.
    std::vector<Entry> pairs() const;
};

/// Walks and copies plain tables and table-like objects alike.
namespace QBNonStandardTableUtil {

/// The entry after the key, or the first one; nothing after the last.
std::optional<TableLike::Entry> generalNext(const TableLike& table, const std::optional<TableKey>& key = std::nullopt);
std::optional<TableLike::Entry> generalNext(const Json& table, const std::optional<TableKey>& key = std::nullopt);

/// Every entry.
std::vector<TableLike::Entry> generalPairs(const TableLike& table);
std::vector<TableLike::Entry> generalPairs(const Json& table);

/// The entries of the list part; a plain list ends at its first absent value.
std::vector<TableLike::Entry> generalIndexPairs(const TableLike& table);
std::vector<TableLike::Entry> generalIndexPairs(const Json& table);

/// The length of the list part.
std::size_t generalLen(const TableLike& table);
std::size_t generalLen(const Json& table);

/// A plain table of the same entries: an array when all keys are positions, and otherwise an object.
Json generalTableCopy(const TableLike& table);
Json generalTableCopy(const Json& table);

}  // namespace QBNonStandardTableUtil

/// The entries before the first absent one.
std::vector<TableLike::Entry> leadingEntries(const TableLike& table);

/// A key as it is shown in messages and used in JSON objects.
std::string keyText(const TableKey& key);

}  // namespace qb
