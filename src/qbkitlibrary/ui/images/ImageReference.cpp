/*
 * Resolves the names by which styles refer to sheets and frames into loaded sheets and frame
 * numbers.
 */
#include "qbkitlibrary/ui/images/ImageReference.hpp"

#include <algorithm>

#include "qbkitlibrary/core/display/SheetImages.hpp"

namespace qb {

SheetReference SheetReference::named(const std::string& stem) {
    std::string modulePath = stem;
    std::ranges::replace(modulePath, '/', '.');
    return {.imageSheet = stem + ".png", .sheetInfo = modulePath};
}

// A sheet that is loaded already wins over the paths.
Ref<ImageSheet> SheetReference::load() const { return loaded ? loaded : newImageSheet(imageSheet, sheetInfo); }

std::string toText(const FrameName& name) {
    const int* number = std::get_if<int>(&name);
    return number ? std::to_string(*number) : std::get<std::string>(name);
}

// A number is checked against the sheet too, so one that it lacks gives nothing, just as an
// unknown name does.
std::optional<int> findFrame(const SheetData& sheet, const FrameName& name) {
    const int* number = std::get_if<int>(&name);
    if (!number) return sheet.getFrameIndex(std::get<std::string>(name));
    return sheet.frame(*number) ? std::optional(*number) : std::nullopt;
}

}  // namespace qb
