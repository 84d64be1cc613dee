/*
 * Keeps settings as text rows in an SQL table, with all statements going through run, which turns
 * a database error into an empty result. Construction calls init, so the configured keys have rows
 * before save, which only updates, is used.
 */
#include "qbkitlibrary/storage/QBSettingsDB.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/sql/SqlTextBuilder.hpp"

namespace qb {

namespace {

/// SQLite would turn the real 2 into "2.0".
SqlValue asSettingText(const SqlValue& value) {
    return std::holds_alternative<double>(value) ? SqlTextBuilder::text(value) : value;
}

}  // namespace

void QBSettingsDB::init() {
    run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, defaultValue] : require<ConfigQBSettings>().entries) {
        // IGNORE leaves an existing row alone, so a saved value outlives later changes to its
        // configured default.
        run("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)", {key, asSettingText(defaultValue)});
    }
}

void QBSettingsDB::save(const std::string& key, const SqlValue& value) {
    // A key without a row matches nothing, and no row is added for it.
    run("UPDATE settings SET value = ? WHERE name = ?", {asSettingText(value), key});
    // Called only for the message that load prints when the key has no row.
    if (configQB().debug) load(key);
}

std::optional<std::string> QBSettingsDB::load(const std::string& key) {
    const auto rows = run("SELECT value FROM settings WHERE name = ?", {key});
    // A failed query also arrives here as no rows and prints the same message.
    if (rows.empty()) {
        print("ERROR: [QBSettings DB] Key: {} not found. Verify config file.", key);
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&rows.front().at("value"));
    // A NULL value gives nothing as well, but without the message.
    return text ? std::optional(*text) : std::nullopt;
}

std::vector<SqlRow> QBSettingsDB::run(const std::string& sql, const std::vector<SqlValue>& parameters) {
    try {
        return db_.query(sql, parameters);
    } catch (const DatabaseError&) {
        return {};
    }
}

}  // namespace qb
