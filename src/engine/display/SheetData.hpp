#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

/// Where one picture lies in a packed image, in points.
struct SheetFrame {
    /// The picture as it was before its transparent border was cut away.
    struct Source {
        double x = 0;  ///< Where the packed part lies in it.
        double y = 0;
        double width = 0;
        double height = 0;
    };

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<Source> source;  ///< Only of a trimmed frame.

    /// The size before trimming.
    Size fullSize() const { return source ? Size{source->width, source->height} : Size{width, height}; }
};

/// The frames of a packed image, numbered from 1, and their names.
struct SheetData {
    std::vector<SheetFrame> frames;
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
    std::map<std::string, int, std::less<>> frameIndex;

    /// Reads a JSON resource with the members `sheet` and `frameIndex`; nothing if it is missing or malformed.
    static std::optional<SheetData> load(std::string_view name);

    /// The number of the frame with that name.
    std::optional<int> getFrameIndex(std::string_view name) const;
    /// The frame with that number, or null.
    const SheetFrame* frame(int index) const;
};

}  // namespace engine
