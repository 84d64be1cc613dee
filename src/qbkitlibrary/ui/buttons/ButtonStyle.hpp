#pragma once

#include <array>
#include <vector>

#include "engine/display/Text.hpp"
#include "engine/files/Directory.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

/// A value for a released button and one for a pressed button, which is the same unless it is given.
template <class Value>
struct ByPress {
    Value normal{};
    std::optional<Value> over;

    const Value& when(bool isPressed) const { return isPressed && over ? *over : normal; }
};

/// The frames of a button that stretches to any size, row by row from the top left. A button has this look only when
/// every piece has both its frames; a released frame that is an empty name is none.
using NineSlice = std::array<ByPress<FrameName>, 9>;

/// The outline of a button that is drawn and not pictured.
struct ButtonShape {
    enum class Kind { rectangle, roundedRectangle, circle, polygon };

    Kind kind = Kind::rectangle;
    double cornerRadius = 4;
    double radius = 50;
    std::vector<Point> vertices{{-20, -25}, {20, 0}, {-20, 25}};
    std::optional<ByPress<Color>> fillColor, strokeColor;
    double strokeWidth = 0;
};

/// How a button looks. Its face is the first that is described: none (`textOnly`), a shape, two frames of a sheet,
/// two files, or nine slices of a sheet.
struct ButtonStyle {
    SheetReference sheet;
    std::optional<FrameName> defaultImage, overImage;
    std::optional<NineSlice> nineSlice;
    std::string defaultFile, overFile;
    Directory baseDir = Directory::resources;
    std::optional<ButtonShape> shape;
    bool textOnly = false;
    std::optional<double> width, height;  ///< Two frames keep their own size.

    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<ByPress<Color>> labelColor;  ///< By default black, and white while pressed.
    ByPress<Point> labelScale{{1, 1}};
    std::optional<double> labelWidth, labelHeight;
    std::optional<TextAlign> labelAlign;  ///< By default centred.
    double labelXOffset = 0;
    double labelYOffset = 0;
    /// In place of those two while pressed, in `ButtonOld`; a push button's label stays where it was placed.
    std::optional<double> pressedLabelXOffset, pressedLabelYOffset;
    bool emboss = false;

    bool isEnabled = true;
    bool localize = false;  ///< Takes the current locale's variant of the sheet.

    /// How far the label lies from where its alignment puts it.
    Point labelOffset(bool isPressed) const {
        if (!isPressed) return {labelXOffset, labelYOffset};
        return {pressedLabelXOffset.value_or(labelXOffset), pressedLabelYOffset.value_or(labelYOffset)};
    }
};

/// An object of the caller's that a button carries, at an offset from its centre.
struct ButtonExtra {
    Ref<DisplayObject> group;
    double xOffset = 0;
    double yOffset = 0;
};

struct ExtraContent {
    ButtonExtra normal;  ///< Shows while pressed too, unless there is an `over`.
    ButtonExtra over;
    std::optional<int> zIndex;  ///< Its position among a push button's children; by default on top.
};

}  // namespace qb
