/*
 * Serves named JSON settings out of one StoredTable and falls back to the defaults in an optional
 * QBSettingsConfig. Untyped reads merge the two in storedOrConfigured, while typed reads pass each
 * candidate through settingAs, so a value that does not fit the asked type counts as absent.
 * Changes go to the table as closures that may run again on a freshly read object. They therefore
 * carry copies of what they need and look at the stored value only when they run.
 */
#include "qbkitlibrary/storage/QBSettings.hpp"

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/QBSettingsConfig.hpp"

namespace qb {

namespace {

// Null stands both for a missing config module and for a key without a default, so callers need
// only one check.
Json configuredSetting(const std::string& key) {
    const auto* config = findModule<QBSettingsConfig>();
    return config && config->defaults.contains(key) ? config->defaults.at(key) : Json();
}

Json storedOrConfigured(const Json& stored, const std::string& key) {
    const Json value = stored.value(key, Json());
    return value.is_null() ? configuredSetting(key) : value;
}

// Erasing rather than storing null lets the next read fall back to the configured default.
void putSetting(Json& stored, const std::string& key, const Json& value) {
    if (value.is_null()) {
        stored.erase(key);
    } else {
        stored[key] = value;
    }
}

template <class T>
std::optional<T> settingAs(const Json& value) {
    bool fits = value.is_number();
    // bool is itself an integral type, so it has to be matched before the integral branch.
    if constexpr (std::same_as<T, bool>) {
        fits = value.is_boolean();
    } else if constexpr (std::same_as<T, std::string>) {
        fits = value.is_string();
    } else if constexpr (std::integral<T>) {
        // The limit is the negated minimum, a power of two that a double holds exactly. For int it
        // is 2147483648: 2147483647 passes, while 2147483648 and the minimum itself are refused. A
        // fraction passes and is cut, so 2.7 reads as 2.
        fits = fits && std::abs(value.get<double>()) < -static_cast<double>(std::numeric_limits<T>::min());
    }
    return fits ? std::optional(value.get<T>()) : std::nullopt;
}

void reportWrongSetting(const std::string& key, const Json& value) {
    // Null means that nothing is stored, which is no error.
    if (value.is_null()) return;
    sendErrorHit(fmt::format("QBSettingsFile: Value of '{}' has the wrong type ({}).", key, value.type_name()));
}

}  // namespace

Json QBSettingsFile::read(const std::string& key) { return storedOrConfigured(get(), key); }

template <SettingValue T>
std::optional<T> QBSettingsFile::readStored(const std::string& key) {
    const Json stored = get().value(key, Json());
    auto value = settingAs<T>(stored);
    if (!value) reportWrongSetting(key, stored);
    return value;
}

template <SettingValue T>
std::optional<T> QBSettingsFile::readAs(const std::string& key) {
    const auto stored = readStored<T>(key);
    // Tests whether a value was found, not the value itself, so a stored false or 0 still wins
    // over the default.
    return stored ? stored : settingAs<T>(configuredSetting(key));
}

Json QBSettingsFile::readObject(const std::string& key) {
    Json value = get().value(key, Json());
    if (value.is_object()) return value;
    reportWrongSetting(key, value);
    value = configuredSetting(key);
    return value.is_object() ? value : Json::object();
}

void QBSettingsFile::write(const std::string& key, const Json& value, Save when) {
    table_.edit(
        [key, value, seen = get().value(key, Json())](Json& stored) {
            // An object that the writer never saw, as it could not be read then, keeps the entries that it has.
            const bool isUnseen = stored.contains(key) && stored[key].is_object() && stored[key] != seen;
            if (isUnseen && value.is_object()) {
                // The flag makes the merge recursive, so nested objects keep their other entries
                // too; where both have a key, the written value wins.
                stored[key].update(value, true);
            } else {
                putSetting(stored, key, value);
            }
        },
        when);
}

void QBSettingsFile::update(const std::string& key, std::function<void(Json&)> change, Save when) {
    table_.edit(
        [key, change = std::move(change)](Json& stored) {
            // Looked up inside the closure so that a rerun starts from the real value: an
            // increment made on a default of 0 gives 1 for now, but 6 once a stored 5 can be read.
            Json value = storedOrConfigured(stored, key);
            change(value);
            putSetting(stored, key, value);
        },
        when);
}

// The template bodies live here, so other sources can link only against the types listed. A type
// added to SettingValue needs a line in both lists.
template std::optional<bool> QBSettingsFile::readStored(const std::string&);
template std::optional<int> QBSettingsFile::readStored(const std::string&);
template std::optional<std::int64_t> QBSettingsFile::readStored(const std::string&);
template std::optional<double> QBSettingsFile::readStored(const std::string&);
template std::optional<std::string> QBSettingsFile::readStored(const std::string&);

template std::optional<bool> QBSettingsFile::readAs(const std::string&);
template std::optional<int> QBSettingsFile::readAs(const std::string&);
template std::optional<std::int64_t> QBSettingsFile::readAs(const std::string&);
template std::optional<double> QBSettingsFile::readAs(const std::string&);
template std::optional<std::string> QBSettingsFile::readAs(const std::string&);

}  // namespace qb
