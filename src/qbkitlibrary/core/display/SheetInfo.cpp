/*
 * Finds sheet data by module path and answers questions about its frames. Loaded data is kept by
 * file name, so a dotted path and the matching ".json" name share one entry. SheetInfo wraps that
 * data and insists that it is there, which lets the lookups below use it without a null check.
 */
#include "qbkitlibrary/core/display/SheetInfo.hpp"

#include <algorithm>
#include <map>

#include "qbkitlibrary/core/Format.hpp"

namespace qb {
namespace {

struct LoadedSheetData {
    std::map<std::string, Ref<const SheetData>> byFileName;
};

std::string sheetDataFileName(std::string modulePath) {
    if (modulePath.ends_with(".json")) return modulePath;
    // A path without the ".json" ending has all its dots replaced, so "assets.General.Sheet"
    // becomes "assets/General/Sheet.json".
    std::ranges::replace(modulePath, '.', '/');
    return modulePath + ".json";
}

}  // namespace

Ref<const SheetData> scaledImageSheet(std::string_view modulePath) {
    const std::string fileName = sheetDataFileName(std::string(modulePath));
    // This is a reference into the map, so the assignment below fills the entry. A failed load
    // leaves it null, and the next call for that name tries again.
    auto& loaded = require<LoadedSheetData>().byFileName[fileName];
    if (auto data = loaded ? std::nullopt : SheetData::load(fileName)) {
        loaded = std::make_shared<const SheetData>(std::move(*data));
    }
    return loaded;
}

SheetInfo::SheetInfo(Ref<const SheetData> data) : data_(std::move(data)) {
    expect(data_, "ERROR : QBUtil : newImageSheet - sheetInfo could not be created");
}

Size imageFromImageSheetSize(const SheetInfo& sheetInfo, std::string_view imageName) {
    // An unknown name falls back to 0, which no frame has, so the check below reports it.
    const SheetFrame* frame = sheetInfo->frame(sheetInfo->getFrameIndex(imageName).value_or(0));
    expect(frame, "ERROR : QBUtil : imageFromImageSheetSize - there is no frame '{}'", imageName);
    return frame->fullSize();
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& imageNames) {
    std::vector<int> indexes;
    for (const std::string& name : imageNames) {
        // Skipped names make the result shorter than `imageNames`, so positions in the two lists
        // need not match.
        if (const auto index = sheetInfo->getFrameIndex(name)) indexes.push_back(*index);
    }
    return indexes;
}

std::vector<std::string> numberedImageNames(std::string_view imageNameFormat, int start, int finish, int increment) {
    expect(increment != 0, "ERROR : QBUtil : numberedImageNames - the increment is 0");
    std::vector<std::string> names;
    // The sign of the increment picks the direction: 1 to 6 by 2 gives 1, 3, 5, and 3 to 1 by -1
    // gives 3, 2, 1. A start already past the finish gives no names.
    for (int number = start; increment > 0 ? number <= finish : number >= finish; number += increment) {
        names.push_back(formatText(imageNameFormat, number));
    }
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, std::string_view imageNameFormat,
                                                    int start, int finish, int increment) {
    return frameIndexesFromImageSheetByName(sheetInfo, numberedImageNames(imageNameFormat, start, finish, increment));
}

}  // namespace qb
