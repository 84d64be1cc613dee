/*
 * Turns a sheet reference into the sheet itself and words the messages for sheets and keys that
 * cannot be used.
 */
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

#include "qbkitlibrary/core/modules/QBRequire.hpp"

namespace qb::QBStyle {

const StyleSheet* getStyleSheet(const StyleSheetRef& sheet, std::string_view operation) {
    // An empty reference has to be caught first, as its empty path would otherwise go to the
    // module loader.
    if (!sheet) return defaultStyleSheet();
    if (sheet.sheet()) return sheet.sheet();
    const auto loaded = require<QBRequire>().load<StyleSheet>(sheet.modulePath());
    expect(loaded, "ERROR : QBStyle : {} - module path {} returned nil instead of a table", operation,
           describeKey(sheet.modulePath()));
    return loaded.get();
}

std::string describeKey(const StyleKey& key) {
    const auto* name = std::get_if<std::string>(&key);
    // The quotes keep the number 1 apart from the text "1" in a message.
    return name ? '"' + *name + '"' : std::to_string(std::get<int>(key));
}

void failWithoutSection(const StyleSheetRef& sheet, std::string_view sectionName) {
    // A sheet given as an object has no path to show, so its address stands in.
    const std::string which = sheet.sheet() ? fmt::format("table: {}", static_cast<const void*>(sheet.sheet()))
                                            : "loaded from module " + describeKey(sheet.modulePath());
    throw Error(
        fmt::format(R"(ERROR : QBStyle : getStyleSheet - style sheet {} has no field "{}")", which, sectionName));
}

}  // namespace qb::QBStyle
