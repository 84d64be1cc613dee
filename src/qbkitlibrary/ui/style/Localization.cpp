/*
 * Swaps the pictures that a style names for those of the current locale, working on copies taken
 * by value and choosing a sheet by the frames the style needs from it.
 */
#include "qbkitlibrary/ui/style/Localization.hpp"

#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb::QBStyle {
namespace {

void localizeSheet(SheetReference& sheet, std::initializer_list<std::optional<FrameName>> frames) {
    if (!sheet || sheet.loaded) return;
    std::set<std::string> names;
    for (const auto& frame : frames) {
        if (frame) names.insert(toText(*frame));
    }
    const SheetPaths paths = i18n().localizeImageSheet(names, {sheet.imageSheet, sheet.sheetInfo});
    sheet = {paths.imageSheet, paths.sheetInfo};
}

}  // namespace

ImageReference localized(ImageReference image) {
    // Without a sheet the name is the path of a file; with one it is a frame to be found in that
    // sheet.
    if (!image.sheet) image.name = i18n().localizeImagePath(toText(image.name));
    localizeSheet(image.sheet, {image.name});
    return image;
}

ButtonStyle localized(ButtonStyle style) {
    localizeSheet(style.sheet, {style.defaultImage, style.overImage});
    return style;
}

}  // namespace qb::QBStyle
