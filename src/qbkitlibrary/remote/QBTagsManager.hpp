#pragma once

#include "qbkitlibrary/core/tables/QBTableProxy.hpp"
#include "qbkitlibrary/remote/QBGTM.hpp"

namespace qb {

/// Values that can be changed without a new build, over defaults from the resources.
/// Needing a default that is missing, or of another type, is an error.
class QBTagsManager {
public:
    /// The remote text unless it is empty, else the default.
    std::string getString(const std::string& key);
    /// The remote number, else the default.
    double getNumber(const std::string& key);
    /// Once the container has loaded, its answer even when it has none; before, the default.
    std::optional<bool> getBoolean(const std::string& key);
    /// A view with the default table's keys. A remote value of another type than its default reads as the default,
    /// with an error hit.
    QBTableProxy getTable(const std::string& key);
    /// The remote table as it is, or null.
    std::shared_ptr<const Json> getTableWithoutDefault(const std::string& key);

private:
    const Json& defaultFor(const std::string& key, std::string_view expectedType);

    QBGTM& bridge_ = require<QBGTM>();
    std::shared_ptr<Json> defaults_;
};

inline QBTagsManager& tags() { return require<QBTagsManager>(); }

}  // namespace qb
