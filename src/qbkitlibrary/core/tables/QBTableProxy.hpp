#pragma once

#include <functional>
#include <memory>

#include "qbkitlibrary/core/tables/TableLike.hpp"

namespace qb {

/// A live view of someone else's table: it walks the table's keys, reads through a rule and drops writes.
class QBTableProxy final : public TableLike {
public:
    using ReadRule = std::function<Json(const TableKey&)>;

    /// A view whose values are those that the rule gives; without a rule, the table's own.
    explicit QBTableProxy(std::shared_ptr<const Json> table, ReadRule readRule = {});

    /// A view of the table's own values.
    static QBTableProxy newReadOnly(std::shared_ptr<const Json> table);
    /// What a write to a read-only view does: nothing, with a warning in debug builds.
    static void readOnlyNewIndex(const TableKey& key);

    Json get(const TableKey& key) const override;
    std::vector<TableKey> keys() const override;
    std::size_t len() const override;

    /// A live read-only view of a nested table; it is empty while the key holds none.
    QBTableProxy operator[](const TableKey& key) const;
    /// Drops the write.
    void set(const TableKey& key, const Json& value) const;

private:
    const Json& viewed() const;

    std::shared_ptr<const Json> root_;
    /// A nested view keeps its way down, not a pointer: the owner may replace the nested table at any time.
    std::vector<TableKey> path_;
    ReadRule readRule_;
};

}  // namespace qb
