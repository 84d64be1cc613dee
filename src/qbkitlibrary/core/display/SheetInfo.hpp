#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/SheetData.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The sheet data under a module path, read once; null when there is none. The path "assets.General.General-sheet"
/// names the resource "assets/General/General-sheet.json", which may also be given as it is.
Ref<const SheetData> scaledImageSheet(std::string_view modulePath);

/// The frames of a packed image, given by their module path or as data. A path that names none is an error.
class SheetInfo {
public:
    SheetInfo(std::convertible_to<std::string_view> auto const& modulePath) : SheetInfo(scaledImageSheet(modulePath)) {}
    SheetInfo(Ref<const SheetData> data);

    const SheetData& operator*() const { return *data_; }
    const SheetData* operator->() const { return data_.get(); }

private:
    Ref<const SheetData> data_;
};

/// The size of a frame that the sheet knows, before trimming.
Size imageFromImageSheetSize(const SheetInfo& sheetInfo, std::string_view imageName);

/// The numbers of the named frames, in order; names that the sheet does not know are skipped.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& imageNames);

/// The names that a printf-style format gives for the numbers from `start` to `finish`, both included.
std::vector<std::string> numberedImageNames(std::string_view imageNameFormat, int start, int finish, int increment = 1);

/// The numbers of the frames with those names.
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, std::string_view imageNameFormat,
                                                    int start, int finish, int increment = 1);

}  // namespace qb
