// The operations of QBI18n that find localised images, sheets and style sheets.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Image.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/display/SheetInfo.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {

namespace {

// An empty set of frames asks only that the sheet's data can be had.
bool sheetHasFrames(const std::string& sheetInfo, const std::set<std::string>& frames) {
    const auto data = scaledImageSheet(sheetInfo);
    return data &&
           std::ranges::all_of(frames, [&](const auto& frame) { return data->getFrameIndex(frame).has_value(); });
}

bool imageLoads(const std::string& path) {
    // Loading is tested by creating the image, which is then removed so that it does not stay on
    // display. A missing file is never tried.
    const auto probe = files().exists(path, Directory::resources) ? engine::newImage(path) : nullptr;
    if (probe) probe->removeSelf();
    return probe != nullptr;
}

// Fills gaps only, so what `result` already holds wins. With {"a": {"x": 1}} as result and {"a":
// {"x": 2, "y": 3}, "b": 4} as source, the result becomes {"a": {"x": 1, "y": 3}, "b": 4}.
void fillUnsetEntries(Json& result, const Json& source) {
    for (const auto& [key, value] : source.items()) {
        // Creates a null entry for an absent key, so absent and null are treated alike. A false is
        // replaced too.
        Json& entry = result[key];
        if (entry.is_null() || entry == false) {
            entry = value;
        } else if (entry.is_object() && value.is_object()) {
            fillUnsetEntries(entry, value);
        }
    }
}

}  // namespace

SheetPaths QBI18n::localizeImageSheet(const std::set<std::string>& frames, const SheetPaths& sheet,
                                      const TextOptions& options) {
    // The given sheet is stored before the search, so a fruitless search is remembered as well and
    // is not repeated until `reset`.
    const auto [remembered, isNew] =
        sheets_.try_emplace({options.locale.value_or(locale_), frames, sheet.imageSheet, sheet.sheetInfo}, sheet);
    if (!isNew) return remembered->second;
    for (const std::string& locale : fallbackIterator(options.locale, options.fallbackLocale)) {
        const SheetPaths candidate{localizePath(sheet.imageSheet, locale), localizeModulePath(sheet.sheetInfo, locale)};
        // Overwrites the stored default, so later calls with the same key get this candidate at
        // once.
        if (sheetHasFrames(candidate.sheetInfo, frames)) return remembered->second = candidate;
    }
    return sheet;
}

std::string QBI18n::localizeImagePath(const std::string& path, const TextOptions& options) {
    // Remembers results as `localizeImageSheet` does: the path itself stands until a variant
    // loads.
    const auto [remembered, isNew] = images_.try_emplace({options.locale.value_or(locale_), path}, path);
    if (!isNew) return remembered->second;
    for (const std::string& locale : fallbackIterator(options.locale, options.fallbackLocale)) {
        if (const auto candidate = localizePath(path, locale); imageLoads(candidate))
            return remembered->second = candidate;
    }
    return path;
}

std::string QBI18n::localizePath(const std::string& path, const std::string& locale) const {
    // The locale has to be a single folder name: "de" passes, "../de" does not.
    expect(locale.find_first_of("./\\") == std::string::npos, "ERROR : QBI18n : localizePath - '{}' is no locale",
           locale);
    // With the default folder, "ui/a.png" and "de" give "localization/de/ui/a.png".
    return config_.localesFolder + locale + "/" + path;
}

std::string QBI18n::localizeModulePath(const std::string& modulePath, const std::string& locale) const {
    // Sheet data may be named by its file too.
    if (modulePath.ends_with(".json")) return localizePath(modulePath, locale);
    // Module paths are dotted: with the default prefix, "ui.sheet" and "de" give
    // "localization.de.ui.sheet".
    return config_.localesPath + locale + "." + modulePath;
}

std::vector<std::string> QBI18n::localizedModulePaths(const std::string& modulePath, const TextOptions& options) const {
    std::vector<std::string> paths;
    for (const std::string& locale : fallbackIterator(options.locale, options.fallbackLocale)) {
        paths.push_back(localizeModulePath(modulePath, locale));
    }
    // Must stay last, since `localizeStylesheet` lets earlier paths win and the module's own
    // values are only the default.
    paths.push_back(modulePath);
    return paths;
}

Json QBI18n::localizeStylesheet(const std::string& modulePath, const TextOptions& options) const {
    Json merged = Json::object();
    for (const std::string& path : localizedModulePaths(modulePath, options)) {
        // A variant that does not load is skipped; if none does, the result is an empty object.
        const auto sheet = require<QBRequire>().load<Json>(path);
        if (sheet && sheet->is_object()) fillUnsetEntries(merged, *sheet);
    }
    return merged;
}

}  // namespace qb
