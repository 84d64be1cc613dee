/*
 * Localises tables of data according to a format that says which fields hold texts, options for
 * texts, or image sheets. `localizeTable` works on a copy: it first swaps the sheet paths, then
 * translates the text fields and drops the fields marked for removal. Options travel from the
 * caller through `textOptionsFrom`, which lays a table's own entries over them, before they reach
 * the translation. Fields absent from the data are skipped and fields unknown to the format are
 * kept unchanged.
 */
#include "qbkitlibrary/i18n/LocalizeTable.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {

using engine::Json;
using FieldType = LocalizedField::Type;

namespace {

PlaceholderValue placeholderFrom(const Json& value) {
    // Numbers stay numbers so that directives such as "%02d" can format them; other values that
    // are not strings become their JSON text, for example "true".
    if (value.is_number()) return value.get<double>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void localizeSheetFields(const TableFormat& format, Json& data, const TextOptions& options) {
    // These point into `data` and are written through at the end, so no key may be added or erased
    // in between.
    Json* imageSheet = nullptr;
    Json* sheetInfo = nullptr;
    std::set<std::string> frames;
    for (const auto& [name, field] : format) {
        // Must come before the indexing below, which would insert a null for a missing name.
        if (!data.contains(name)) continue;
        Json& value = data[name];
        if (field.type == FieldType::imageSheet && value.is_string()) imageSheet = &value;
        if (field.type == FieldType::sheetInfo && value.is_string()) sheetInfo = &value;
        if (field.type != FieldType::imageSheetPath) continue;
        // Walking a single name gives that name.
        for (const Json& frame : value) {
            if (frame.is_string()) frames.insert(frame.get<std::string>());
        }
    }
    // The image and its frame description are replaced as a pair; if either is missing, both stay
    // as they were.
    if (!imageSheet || !sheetInfo) return;
    const SheetPaths localized =
        i18n().localizeImageSheet(frames, {imageSheet->get<std::string>(), sheetInfo->get<std::string>()}, options);
    *imageSheet = localized.imageSheet;
    *sheetInfo = localized.sheetInfo;
}

TextOptions optionsOfTextField(const std::string& textField, const TableFormat& format, const Json& data,
                               const TextOptions& options) {
    for (const auto& [name, field] : format) {
        // The link is the field's `text` and not its name: in `TwitterShare`, "descriptionOptions"
        // serves "message". Without such a field the caller's options apply.
        if (field.type == FieldType::textOptions && field.text == textField && data.contains(name)) {
            return textOptionsFrom(data[name], options);
        }
    }
    return options;
}

}  // namespace

TableFormats::TableFormats() {
    const LocalizedField key{FieldType::text};
    const LocalizedField frame{FieldType::imageSheetPath};
    // The final true marks the field for removal: options steer the translation and do not appear
    // in the result.
    const auto optionsOf = [](const char* text) { return LocalizedField{FieldType::textOptions, text, true}; };
    const auto withSheet = [](TableFormat format) {
        format.insert({{"imageSheet", {FieldType::imageSheet}}, {"sheetInfo", {FieldType::sheetInfo}}});
        return format;
    };
    ButtonStyle = withSheet({{"defaultImage", frame}, {"overImage", frame}});
    Image = withSheet({{"name", frame}});
    StateImage = withSheet({{"states", frame}});
    FacebookShare = {{"name", key},
                     {"caption", key},
                     {"captionOptions", optionsOf("caption")},
                     {"description", key},
                     {"descriptionOptions", optionsOf("description")}};
    QBShare = {{"message", key}, {"messageOptions", optionsOf("message")}};
    LocalNotifications = {{"alert", key}, {"alertOptions", optionsOf("alert")}};
    TwitterShare = {{"message", key}, {"url", key}, {"descriptionOptions", optionsOf("message")}};
    Text = {{"label", key}, {"labelOptions", optionsOf("label")}};
}

Json localizeTable(const TableFormat& format, const Json& data, const TextOptions& options) {
    Json result = data;
    localizeSheetFields(format, result, options);
    for (const auto& [name, field] : format) {
        // Tests and reads the untouched `data`, not `result`, so a text still finds its options
        // even if their field has already been erased.
        if (!data.contains(name)) continue;
        if (field.remove) {
            result.erase(name);
        } else if (field.type == FieldType::text && data[name].is_string()) {
            result[name] =
                i18n().translate(data[name].get<std::string>(), optionsOfTextField(name, format, data, options));
        }
    }
    return result;
}

TextOptions textOptionsFrom(const Json& table, TextOptions options) {
    if (table.is_array()) {
        // The list never shrinks: with three inherited values and a table of one, the first is
        // replaced and the other two remain.
        options.positional.resize(std::max(options.positional.size(), table.size()));
        std::transform(table.begin(), table.end(), options.positional.begin(), placeholderFrom);
    }
    if (!table.is_object()) return options;
    for (const auto& [name, value] : table.items()) {
        // Reserved names set their option and, further down, also become ordinary values, so a
        // text can show "%{locale}". One of the wrong type, such as a "count" given as text,
        // becomes only a value.
        if (name == "count" && value.is_number()) options.count = value.get<double>();
        if (name == "default" && value.is_string()) options.defaultText = value.get<std::string>();
        if (name == "locale" && value.is_string()) options.locale = value.get<std::string>();
        if (name == "fallbackLocale" && value.is_string()) options.fallbackLocale = value.get<std::string>();
        // A null neither adds a value nor removes an inherited one.
        if (!value.is_null()) options.values[name] = placeholderFrom(value);
    }
    return options;
}

}  // namespace qb
