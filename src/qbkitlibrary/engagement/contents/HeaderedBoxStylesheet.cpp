/*
 * Builds the default look of a headered box and puts its parts into a group. The constructor
 * derives both sheet names from one kind, assembles the borders from a few mirrored tiles and
 * loads the title font. The adding methods then read the members as they stand, so a changed
 * member takes effect only if it is set before they are called.
 */
#include "qbkitlibrary/engagement/contents/HeaderedBoxStylesheet.hpp"

#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"
#include "qbkitlibrary/ui/images/Border.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

constexpr double cornerSize = 32;

// Takes the piece by value, so the original stays usable for its own side. A scale of -1 flips
// that axis and 1 leaves it; picture, fit and insets carry over.
BorderPiece mirrored(BorderPiece piece, double xScale, double yScale) {
    piece.xScale = xScale;
    piece.yScale = yScale;
    return piece;
}

BorderPiece topEdge(const ImageReference& image) {
    // The edge stops 32 short of both ends, which leaves room for the corner pieces.
    return {.image = image, .fit = Scaled{}, .insetRight = cornerSize, .insetLeft = cornerSize};
}

// Three pictures make all eight pieces: the top left corner, for instance, flipped on both axes
// becomes the bottom right one.
BorderStyle boxBorder(const SheetReference& tiles) {
    const BorderPiece top = topEdge({tiles, "box_quarbo_top"});
    const BorderPiece left{
        .image = {tiles, "box_quarbo_left"}, .fit = Scaled{}, .insetTop = cornerSize, .insetBottom = cornerSize};
    const BorderPiece corner{.image = {tiles, "box_quarbo_topleft"}};
    return {.topBorder = top,
            .bottomBorder = mirrored(top, 1, -1),
            .leftBorder = left,
            .rightBorder = mirrored(left, -1, 1),
            .topLeftCorner = corner,
            .topRightCorner = mirrored(corner, -1, 1),
            .bottomRightCorner = mirrored(corner, -1, -1),
            .bottomLeftCorner = mirrored(corner, 1, -1)};
}

// Only a top edge and its two ends are given, so the band has no sides or bottom.
BorderStyle headerBand(const SheetReference& tiles) {
    const BorderPiece end{.image = {tiles, "boxheaderbig_left"}};
    return {.topBorder = topEdge({tiles, "boxheaderbig_center"}),
            .topLeftCorner = end,
            .topRightCorner = mirrored(end, -1, 1)};
}

}  // namespace

HeaderedBoxStylesheet::HeaderedBoxStylesheet(const std::string& kind, Size boxDimensions, const ScreenGeometry& atLoad)
    : ContentStylesheet(atLoad), imageSheet(librarySheet(kind + "/" + kind)), boxDimensions(boxDimensions) {
    const SheetReference tiles = librarySheet(kind + "/" + kind + "Tiles");
    box = {.color = Color::bytes(13, 172, 248),
           .inset = {cornerSize, cornerSize, cornerSize, cornerSize},
           .border = boxBorder(tiles)};
    header = headerBand(tiles);
    // The title text and the labelled buttons name this font, so it is loaded before either can be
    // made.
    require<QBBitmapText>().loadFont(font, libraryAsset("Fonts/"));
}

// The order of the calls is the stacking order: the header goes over the box, and the logo over
// both.
void HeaderedBoxStylesheet::addBoxTo(Group& group) const {
    group.emplace<Box>(box, boxDimensions);
    if (header) group.insert(QBStyle::newBorder({*header, 0, 0, boxDimensions.width, boxDimensions.height}));
    if (icon) group.add(QBStyle::newImage({imageSheet, icon->name}))->setPosition(icon->position);
}

void HeaderedBoxStylesheet::addTitleTo(Group& group, const std::string& key) const {
    // Added before the text so that the title is drawn on top of it.
    if (titleHolder) group.add(QBStyle::newImage({imageSheet, titleHolder->name}))->setPosition(titleHolder->position);
    group.add(QBStyle::newText({.style = titleText, .label = i18n().t(key), .width = 300, .align = TextAlign::center}))
        ->setPosition(titlePosition);
}

ButtonStyle HeaderedBoxStylesheet::labelledButton(const std::string& stem) const {
    ButtonStyle style = twoFrameButton(imageSheet, stem);
    style.font = font;
    style.fontSize = 20;
    style.labelColor = {Color::gray(0)};
    style.labelYOffset = -3;
    return style;
}

}  // namespace qb
