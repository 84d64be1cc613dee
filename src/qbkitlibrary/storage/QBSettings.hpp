#pragma once

#include <concepts>
#include <cstdint>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

template <class T>
concept SettingValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

/// Named values that last from one run to the next, with defaults from `QBSettingsConfig`.
/// The typed reads report a stored value of another type as an error hit and go on as if it were absent.
class QBSettingsFile {
public:
    /// The stored value, else the configured one, else null.
    engine::Json read(const std::string& key);
    /// The stored value, else the caller's default.
    template <SettingValue T>
    T read(const std::string& key, T defaultValue) {
        return readStored<T>(key).value_or(std::move(defaultValue));
    }
    /// The stored value, else the configured one, else nothing.
    template <SettingValue T>
    std::optional<T> readAs(const std::string& key);
    /// The stored object, else the configured one, else an empty one.
    engine::Json readObject(const std::string& key);

    /// Stores a value; null removes the key.
    void write(const std::string& key, const engine::Json& value, Save when = Save::now);
    /// Changes a value in place, starting from what `read` gives. Counters and collections are best changed so, as the
    /// change is then also right for stored settings that could not be read yet. `change` captures by value.
    void update(const std::string& key, std::function<void(engine::Json& value)> change, Save when = Save::now);
    /// Changes several stored values as one, with one save. `change` sees no configured defaults and captures by value.
    void edit(StoredTable::Edit change, Save when = Save::now) { table_.edit(std::move(change), when); }

    /// Everything that is stored.
    const engine::Json& get() { return table_.get(); }
    /// Writes everything to the disk.
    void save() { table_.save(); }
    /// Whether a lock or an I/O error has so far kept the stored settings from being read.
    bool isProvisional() const { return table_.isProvisional(); }
    /// Whether a change has yet to reach the disk, as on a full one.
    bool isUnsaved() const { return table_.isUnsaved(); }

private:
    template <SettingValue T>
    std::optional<T> readStored(const std::string& key);

    StoredTable table_{"QBSettingsFile.json"};
};

using QBSettings = QBSettingsFile;

inline QBSettings& settings() { return engine::require<QBSettings>(); }

}  // namespace qb
