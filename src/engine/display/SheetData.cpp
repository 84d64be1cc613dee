/*
 * Turns a JSON resource into frames and a table of their names, then looks frames up by name or
 * number. Required members are read with `at`, which throws when one is absent, and `load` turns
 * such an exception into an empty result, so a half-read sheet is not returned.
 */
#include "engine/display/SheetData.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"

namespace engine {
namespace {

SheetFrame sheetFrameFrom(const Json& record) {
    SheetFrame frame{record.at("x"), record.at("y"), record.at("width"), record.at("height")};
    // `sourceWidth` alone decides whether a frame counts as trimmed; the other three source
    // members must then be there too.
    if (record.contains("sourceWidth")) {
        frame.source = SheetFrame::Source{record.at("sourceX"), record.at("sourceY"), record.at("sourceWidth"),
                                          record.at("sourceHeight")};
    }
    return frame;
}

SheetData sheetDataFrom(const Json& document) {
    const Json& sheet = document.at("sheet");
    SheetData data{.sheetContentWidth = sheet.at("sheetContentWidth"),
                   .sheetContentHeight = sheet.at("sheetContentHeight")};
    for (const Json& record : sheet.at("frames")) data.frames.push_back(sheetFrameFrom(record));
    for (const auto& [name, index] : document.at("frameIndex").items()) data.frameIndex[name] = index;
    return data;
}

}  // namespace

std::optional<SheetData> SheetData::load(std::string_view name) {
    try {
        return sheetDataFrom(Json::parse(files().read(name, Directory::resources).bytes));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<int> SheetData::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

const SheetFrame* SheetData::frame(int index) const {
    // Number 1 gives `frames[0]`, while 0, negative numbers and those above the count give null.
    // `cmp_less_equal` compares the signed index with the unsigned size without converting its
    // sign.
    return index >= 1 && std::cmp_less_equal(index, frames.size()) ? &frames[static_cast<std::size_t>(index - 1)]
                                                                   : nullptr;
}

}  // namespace engine
