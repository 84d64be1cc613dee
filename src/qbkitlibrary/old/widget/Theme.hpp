#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/ImageSheet.hpp"
#include "engine/display/shapes/Fill.hpp"
#include "engine/files/Directory.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

// A look holds the options that a theme may set. Each takes the caller's value, else the theme's, else a default.
namespace qb::old::widget {

/// The colours of a button's label.
struct LabelColors {
    Color normal = Color::gray(0);
    Color over = Color::gray(1);
};

/// Two frames of a sheet, else two picture files, else two rounded rectangles.
struct ButtonLook {
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<bool> emboss;
    std::optional<double> xOffset, yOffset;
    std::optional<LabelColors> labelColor;
    std::optional<std::string> defaultFile, overFile;
    Ref<ImageSheet> sheet;
    std::optional<int> defaultIndex, overIndex;
    std::optional<double> width, height;
    std::optional<Directory> baseDir;
    std::optional<Color> defaultColor, overColor, strokeColor;
    std::optional<double> strokeWidth, cornerRadius;
};

/// Shapes, unless both `background` and `fillImage` are given.
struct SliderLook {
    std::optional<double> width, height, leftWidth, fillWidth, cornerRadius;
    std::optional<std::string> background, fillImage, handle;
    std::optional<double> handleWidth, handleHeight;
    std::optional<Directory> baseDir;  ///< Of the bar and the fill; the handle is always a resource.
    std::optional<Color> fillColor, handleColor, handleStroke, bgFill, bgStroke;
};

struct PickerWheelLook {
    std::optional<double> width, height, bgWidth, selectionTop, selectionHeight;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<Color> fontColor, columnColor;
    std::optional<std::string> maskFile, bgImage;
    std::optional<double> bgImageHeight;  ///< The picture is stretched to `bgWidth`.
    std::optional<std::string> overlayImage;
    std::optional<double> overlayWidth, overlayHeight;
    std::optional<std::string> separator;
    std::optional<double> separatorWidth;  ///< The picture is stretched to `height`.
    std::optional<Directory> baseDir;      ///< Of the background and the separator.
};

/// Both fills, else the gradient, else the picture, else a dark gradient.
struct TabBarLook {
    std::optional<double> width, height;
    std::optional<std::string> background;
    std::optional<Gradient> gradient;
    std::optional<Color> topFill, bottomFill;
};

/// What a theme says about one kind of widget.
template <class Look>
struct ThemeEntry {
    Look look;  ///< For widgets that name no style.
    std::map<std::string, Look> styles;
};

struct Theme {
    std::optional<ThemeEntry<ButtonLook>> button;
    std::optional<ThemeEntry<SliderLook>> slider;
    std::optional<ThemeEntry<PickerWheelLook>> pickerWheel;
    std::optional<ThemeEntry<TabBarLook>> tabBar;

    /// Each fills the gaps of a look from the named style, or from the entry itself when `style` is empty.
    /// A style that the theme lacks fills nothing.
    void complete(ButtonLook& look, const std::string& style) const;
    void complete(SliderLook& look, const std::string& style) const;
    void complete(PickerWheelLook& look, const std::string& style) const;
    void complete(TabBarLook& look, const std::string& style) const;
};

}  // namespace qb::old::widget
