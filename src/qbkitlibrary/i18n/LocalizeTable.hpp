#pragma once

#include <map>
#include <string>

#include "engine/base/Json.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// What one field of an open-ended table holds.
struct LocalizedField {
    enum class Type {
        text,
        textOptions,
        imageSheetPath,  ///< A frame name, or a table of them.
        imageSheet,
        sheetInfo,
    };

    Type type = Type::text;
    std::string text{};   ///< For `textOptions`: the field whose options these are.
    bool remove = false;  ///< Leaves the field out of the result.
};

using TableFormat = std::map<std::string, LocalizedField>;

/// The formats of the library's own tables.
struct TableFormats {
    TableFormats();

    TableFormat ButtonStyle, Image, StateImage, FacebookShare, QBShare, LocalNotifications, TwitterShare, Text;
};

/// A copy of `data` with its texts translated and its sheet localised. Typed parameters need no format: their owner
/// calls `translate` or `localizeImageSheet` on their members.
engine::Json localizeTable(const TableFormat& format, const engine::Json& data, const TextOptions& options = {});

/// The options that a JSON table holds (an array: the positional ones), laid over `options`.
TextOptions textOptionsFrom(const engine::Json& table, TextOptions options = {});

}  // namespace qb
