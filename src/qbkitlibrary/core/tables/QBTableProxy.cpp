/*
 * Reads a shared JSON table without copying it. A view without a rule follows `path_` down from
 * `root_` at each read, so it sees the owner's later changes; writes end in `readOnlyNewIndex`.
 */
#include "qbkitlibrary/core/tables/QBTableProxy.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Config.hpp"

namespace qb {

QBTableProxy::QBTableProxy(std::shared_ptr<const Json> table, ReadRule readRule)
    : root_(std::move(table)), readRule_(std::move(readRule)) {}

QBTableProxy QBTableProxy::newReadOnly(std::shared_ptr<const Json> table) { return QBTableProxy(std::move(table)); }

void QBTableProxy::readOnlyNewIndex(const TableKey& key) {
    if (configQB().debug)
        print("WARNING : QBTableProxy : trying to modify a read-only table at key\t{}\t.", keyText(key));
}

Json QBTableProxy::get(const TableKey& key) const {
    // The rule replaces only the value lookup; `keys` and `len` still come from the table.
    if (readRule_) return readRule_(key);
    const Json* value = table::find(viewed(), key);
    return value ? *value : Json();
}

std::vector<TableKey> QBTableProxy::keys() const { return table::keys(viewed()); }

std::size_t QBTableProxy::len() const { return viewed().is_array() ? viewed().size() : 0; }

QBTableProxy QBTableProxy::operator[](const TableKey& key) const {
    // The rule's result is owned by the new view, which has no rule itself. Hence a view with a
    // rule always has an empty `path_`.
    if (readRule_) return QBTableProxy(std::make_shared<const Json>(readRule_(key)));
    QBTableProxy nested = *this;
    nested.path_.push_back(key);
    return nested;
}

void QBTableProxy::set(const TableKey& key, const Json&) const { readOnlyNewIndex(key); }

const Json& QBTableProxy::viewed() const {
    // Stands in for a missing table, so callers get a valid reference with no keys and length 0.
    static const Json kNothing;
    const Json* current = root_.get();
    for (const TableKey& key : path_) {
        if (current) current = table::find(*current, key);
    }
    return current ? *current : kNothing;
}

}  // namespace qb
