#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Color.hpp"
#include "engine/display/ImageSheet.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A sprite sheet by its two paths, which are not opened until it is used; or one that is loaded already.
struct SheetReference {
    std::string imageSheet;  ///< "assets/General/General-sheet.png"
    std::string sheetInfo;   ///< "assets.General.General-sheet"
    Ref<ImageSheet> loaded;

    /// The sheet whose picture and data lie side by side under this name: "assets/General/General-sheet".
    static SheetReference named(const std::string& stem);

    explicit operator bool() const { return loaded || (!imageSheet.empty() && !sheetInfo.empty()); }
    /// The sheet itself, which is shared while anything shows it.
    Ref<ImageSheet> load() const;
};

/// A frame of a sheet by its name or its number, or the name of a picture file.
using FrameName = std::variant<std::string, int>;

/// The name, or the number in digits.
std::string toText(const FrameName& name);
/// The number of a frame that the sheet has.
std::optional<int> findFrame(const SheetData& sheet, const FrameName& name);

/// A picture as styles and callers name it: a frame of a sheet, a file at a size, or whatever a function builds.
struct ImageReference {
    SheetReference sheet;
    FrameName name;
    std::optional<double> width, height;  ///< Of a file.
    std::optional<Color> color;
    double rotation = 0;
    bool localize = false;             ///< Takes the current locale's variant of the file or sheet.
    bool useHostkitMetatable = false;  ///< A trimmed frame measures as the part that was kept.
    std::function<Ref<DisplayObject>()> builder;

    /// Whether it names anything.
    explicit operator bool() const { return builder || name != FrameName{}; }
};

}  // namespace qb
