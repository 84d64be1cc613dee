/*
 * Looks up remote tag tables and takes texts out of them, turning a missing table into null Json
 * and an empty text into no value, so that callers have only one kind of absence to handle.
 */
#include "qbkitlibrary/engagement/RemoteValues.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/remote/QBTagsManager.hpp"

namespace qb {

Json remote::table(const std::string& name) {
    const auto found = tags().getTableWithoutDefault(name);
    return found ? *found : Json();
}

std::optional<std::string> remote::text(const Json& table, const std::string& key) {
    const auto value = textOf(table, key);
    // An absent value differs from "" and is returned as it is, still absent.
    return value == "" ? std::nullopt : value;
}

RateAlert remote::rateAlert(const Json& table) {
    return {text(table, "message"), text(table, "rateButton"), text(table, "rateLaterButton"),
            text(table, "rateCancelButton"), text(table, "title")};
}

std::string remote::translated(const std::string& key) {
    try {
        return i18n().t(key);
    } catch (const Error&) {
        return key;
    }
}

}  // namespace qb
