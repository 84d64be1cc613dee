/*
 * Reads a locale's text table from the resources, for example "localization/de/Strings.json",
 * replacing anything but an object with an empty one.
 */
#include "qbkitlibrary/i18n/QBI18nBackend.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {

engine::Json QBI18nJsonBackend::getLocaleData(const std::string& folder, const std::string& locale) {
    const engine::Json table = QBTableToFile::read({folder + locale + "/Strings.json", engine::Directory::resources});
    return table.is_object() ? table : engine::Json::object();
}

}  // namespace qb
