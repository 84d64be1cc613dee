#pragma once

#include "engine/display/Text.hpp"
#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

// A style that is nested in one of these by its key is always looked up in the default sheet.
namespace qb {

struct HeaderStyle {
    ImageReference image;
    std::optional<Tiling> tiled;
    double width = 0;  ///< Of a tiled background.
    double height = 0;
    StyleRef<TextStyle> text = 1;
    StyleRef<TextStyle> shadowText;
    std::vector<Point> shadowOffset;
    double xOffset = 0;  ///< From the background's centre to the label's.
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    TextAlign textAlign = TextAlign::left;
};

/// Distances from the four sides.
struct Inset {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct BoxStyle {
    StyleRef<BackgroundStyle> background;  ///< Wins over the colour.
    std::optional<Color> color;
    Inset inset;  ///< Of the background.
    StyleRef<BorderStyle> border;
};

struct HolderStyle {
    ImageReference image;
    StyleRef<TextStyle> text = 1;
    StyleRef<TextStyle> shadowText;
    std::vector<Point> shadowOffset;
    double xOffset = 0;  ///< From the plate's centre to the label's anchor.
    double yOffset = 0;
    double textWidth = 0;
    double textHeight = 0;
    TextAlign align = TextAlign::left;
    std::optional<ReferencePoint> referencePoint;  ///< Of the label; wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
};

struct LevelBarStyle {
    StyleRef<TextStyle> text = 1;
    ImageReference background;
    ImageReference fill;
    std::string mask;  ///< The picture file that clips the fill.
};

struct PageMarkerStyle {
    ImageReference defaultImage;
    ImageReference overImage;  ///< The dot of the current page.
};

}  // namespace qb
