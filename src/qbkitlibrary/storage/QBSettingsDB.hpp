#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qbkitlibrary/storage/sql/Database.hpp"

namespace qb {

/// The settings that the table holds, and what they start as.
struct ConfigQBSettings {
    struct Entry {
        std::string key;
        SqlValue defaultValue;
    };

    std::vector<Entry> entries;
};

/// Text settings in the table `settings` of a database that the caller keeps open. A failed statement does nothing.
class QBSettingsDB {
public:
    explicit QBSettingsDB(Database& db) : db_(db) { init(); }

    /// Creates the table when missing and adds the configured keys that it lacks.
    void init();
    /// Changes the value of a key that has a row.
    void save(const std::string& key, const SqlValue& value);
    /// The key's value; nothing, with a printed error, when it has no row.
    std::optional<std::string> load(const std::string& key);

private:
    std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& parameters = {});

    Database& db_;
};

}  // namespace qb
